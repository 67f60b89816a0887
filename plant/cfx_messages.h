// The IPC-CFX messages the station publishes (IPC-2591), as the JSON text
// that travels as an AMQP 1.0 message's body in UTF-8 (the transport sets
// the AMQP message-id to the envelope's UniqueID and its creation-time to
// its TimeStamp). Each message is an envelope:
//
//   {"MessageName":"CFX.Heartbeat","Version":"1.2","TimeStamp":"…",
//    "UniqueID":"…","Source":"<the station's handle>","Target":null,
//    "RequestID":null,"MessageBody":{"$type":"CFX.Heartbeat, CFX",…}}
//
// with the body's members in the order the standard's classes declare
// them, "$type" first, as its JSON serializer writes it. Plain functions of
// their inputs: no clock, no random source; the caller gives the time and
// the ids (uuid.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/check.h"
#include "plant/run_facts.h"
#include "plant/uuid.h"

namespace core::plant {

// The version of the standard the messages follow.
inline constexpr const char* kCfxVersion = "1.2";

// An envelope's own fields besides the message's name.
struct EnvelopeHead {
    LocalTime TimeStamp;
    Uuid UniqueId;
    std::string Source;                    // the sending endpoint's CFX handle
    std::optional<std::string> Target;     // none: a message for every listener
    std::optional<std::string> RequestId;  // none: no answer to a request
};

// CFX.EndpointConnected: the endpoint joined the network. The request
// fields are null while the station takes no requests.
std::string EndpointConnectedMessage(const EnvelopeHead& head, const std::string& handle,
                                     const std::optional<std::string>& requestUri = std::nullopt,
                                     const std::optional<std::string>& requestAddress = std::nullopt);

// CFX.Heartbeat every `seconds` (1 to 300, the standard's range), its
// faults and recipes not known (null).
std::string HeartbeatMessage(const EnvelopeHead& head, const std::string& handle, std::int32_t seconds);

// CFX.EndpointShuttingDown.
std::string EndpointShuttingDownMessage(const EnvelopeHead& head, const std::string& handle);

// A profiled run as CFX.Structures.ReflowProfiling.ReflowProfilingProcessData
// holds it. The station does not know the conveyor's speed: both speeds are
// 0.0, the standard's default.
struct ReflowProfilingData {
    LocalTime UnitIn;
    LocalTime UnitOut;
    std::string ProductName;  // empty texts are null
    std::string Barcode;
    std::string RecipeName;
    std::string ProcessWindowName;
    std::string LotId;
    std::string OvenName;
    std::int32_t Lane{1};
    double ConveyorSpeedSetpoint{};
    double MeasuredConveyorSpeed{};
    bool Passed{};
    // None when a checked statistic could not be computed: the member is
    // left out (the run has failed, and a figure over the rest would look
    // better than the run is).
    std::optional<double> Pwi;
};

// A run's identity and its check against the product's window.
ReflowProfilingData ReflowDataOf(const RunIdentity& identity, const analysis::RunCheck& check);

// CFX.Production.Processing.UnitsProcessed with the run as its common
// process data, "OverallResult":"Succeeded" (the oven processed the unit;
// the profile's verdict is the data's "Result") and no units of its own.
std::string UnitsProcessedMessage(const EnvelopeHead& head, const Uuid& transactionId,
                                  const ReflowProfilingData& run);

// The ids of a run's UnitsProcessed, by name (UUID version 5 in the
// kRunNamespace): the message's over the product's name, a zero byte and
// the history file's bytes; the transaction's over "transaction" in the
// message's id as namespace. The same run of the same product has the same
// ids wherever and however often its message is built.
struct RunMessageIds {
    Uuid Message;
    Uuid Transaction;
};
RunMessageIds RunIds(const std::string& product, const std::string& historyBytes);

}  // namespace core::plant
