// The line a station stands at, and the facts of a run the operator gives:
// the oven's name, its lane (1 the front, 2 the back, as CFX counts them),
// the station's CFX handle; the product, the lot and the barcode. Read once
// from the (name without its dashes, value) pairs of a command line, as the
// analysis options are.
//
//   --oven NAME        the oven's name (default: the host's name)
//   --lane 1|2         the oven's lane (default 1)
//   --cfx-handle H     the station's CFX handle (default korvalen.<host>)
//   --product NAME     the product of the runs (see product.h)
//   --products DIR     the products folder (DefaultProductsFolder)
//   --lot LOT          the lot the runs belong to
//   --barcode CODE     the barcode of the unit carried through the oven
//
// Names, the lot and the barcode are 1 to 100 bytes of text without control
// characters; a handle 1 to 100 letters, digits, '.', '-' and '_'. Each
// option at most once, with a value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace core::plant {

struct Line {
    std::string Oven;
    std::int32_t Lane{1};
    std::string Handle;
    bool operator==(const Line&) const = default;
};

// The defaults: the host's name as the oven's, lane 1, "korvalen.<host>"
// (a host name's characters a handle cannot hold become '-'; no host name
// reads "localhost").
Line DefaultLine(const std::string& hostName);

struct PlantOptions {
    Line Where;
    std::optional<std::string> Product;
    std::optional<std::string> ProductsFolder;
    std::optional<std::string> Lot;
    std::optional<std::string> Barcode;
    bool operator==(const PlantOptions&) const = default;
};

// The options above among the pairs; other names are not looked at.
// Throws analysis::UsageError: "--lane takes 1 (front) or 2 (back), not
// '3'", "--oven given more than once", "--lot needs a value", "--barcode:
// a control character", "--cfx-handle takes letters, digits, '.', '-' and
// '_', not 'a b'" (the value's control characters escaped).
PlantOptions ReadPlantOptions(std::span<const std::pair<std::string, std::string>> given, const std::string& hostName);

// Why a name, a lot or a barcode cannot be one (empty, too long, a control
// character), empty when it can.
std::string NameProblem(const std::string& text);

}  // namespace core::plant
