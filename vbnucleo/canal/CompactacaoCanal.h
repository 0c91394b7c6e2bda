#pragma once
// The zero runs of a large answer left out on the wire. An answer of records
// is mostly their structs' unused text fields, all zero bytes (a batch of
// coupons about nine tenths): sending the runs as their lengths spares the
// TLS, the copies and the socket of both ends far more than the pass costs.
//
// Format: the whole length, then pairs of (literal length, literal bytes,
// zero run length) to the end; every length an unsigned LEB128 number.

#include <cstddef>
#include <string>
#include <string_view>

namespace canal {

// Answers shorter than this go as they are.
inline constexpr std::size_t kMinimoCompactar = 4096;

// bytes with their zero runs left out.
std::string Compacta(std::string_view bytes);

// The bytes of a compacted text into *saida; false, *saida empty, when the
// text is malformed or would expand past maximo bytes.
bool Expande(std::string_view compactado, std::size_t maximo, std::string* saida);

}  // namespace canal
