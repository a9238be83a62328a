#pragma once
#include <string>

namespace tk {

// A classic caption as a GTK mnemonic label: "&Save" -> "_Save", "&&" -> "&",
// "_" -> "__". A lone "&" at the end is dropped, as the classic runtime shows it.
std::string mnemonicOf(const std::string& caption);

}  // namespace tk
