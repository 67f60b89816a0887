// The 8-bit GBK texts of history files as UTF-8, for output outside the window.
#pragma once

#include <string>

namespace app {

// Bytes that are no GBK become U+FFFD. On a Qt without the GBK codec the
// bytes come back unchanged (ASCII dates and times still read right).
std::string GbkToUtf8(const std::string& gbk);

}  // namespace app
