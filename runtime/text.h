// UTF-8 helpers: the game counts characters, not bytes.
#pragma once

#include <string>
#include <vector>

namespace rt {

std::u32string toU32(const std::string& utf8);
std::string fromU32(const std::u32string& s);
size_t utf8Length(const std::string& s);
// Whether the bytes are well-formed UTF-8: shortest forms only, no
// surrogates, nothing above U+10FFFF.
bool validUtf8(const std::string& s);
std::string utf8Substr(const std::string& s, size_t start, size_t count);

std::string replaceAll(std::string s, const std::string& from, const std::string& to);
std::vector<std::string> split(const std::string& s, char sep);
std::string trim(const std::string& s);
bool startsWith(const std::string& s, const std::string& prefix);
bool contains(const std::string& s, const std::string& part);
// Parses a number like the runtime's real(); false when the text is not one.
bool parseReal(const std::string& s, double& out);

}  // namespace rt
