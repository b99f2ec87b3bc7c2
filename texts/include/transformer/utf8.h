// Reading UTF-8 one character at a time, for the texts that transformer-calc
// echoes and the printed page shows: what the user typed may hold any bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace transformer::texts {

// The length of the well-formed UTF-8 sequence at the start of text (not
// empty), or 0 when it does not start with one; *illFormed then receives the
// length of its maximal ill-formed part (at least one byte): an overlong form,
// a surrogate, a code point beyond U+10FFFF, a stray or missing continuation
// byte.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t* illFormed);

// A long text cut to at most `longest` bytes at a character's start, with
// "…" after it; a text that is not longer as it is.
std::string Shortened(std::string_view text, std::size_t longest);

}  // namespace transformer::texts
