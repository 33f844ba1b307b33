#pragma once

// The character classes of the "C" locale, without a call into the locale for each character.

namespace NORQ::CompilerElements {

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool starts_identifier(char c) { return is_letter(c) || c == '_'; }
constexpr bool continues_identifier(char c) { return starts_identifier(c) || is_digit(c); }

}  // namespace NORQ::CompilerElements
