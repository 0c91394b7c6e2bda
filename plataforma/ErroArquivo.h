#pragma once
// The cause numbers of a failed file operation (those of the class library's
// file exception) and the one mapping from errno to them.

namespace CausaArquivo {
inline constexpr int none = 0;
inline constexpr int genericException = 1;
inline constexpr int fileNotFound = 2;
inline constexpr int badPath = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
inline constexpr int invalidFile = 6;
inline constexpr int removeCurrentDir = 7;
inline constexpr int directoryFull = 8;
inline constexpr int badSeek = 9;
inline constexpr int hardIO = 10;
inline constexpr int sharingViolation = 11;
inline constexpr int lockViolation = 12;
inline constexpr int diskFull = 13;
inline constexpr int endOfFile = 14;
}  // namespace CausaArquivo

// The cause number for an errno value; 0 for 0, genericException for any
// errno without a closer cause.
int CausaDeErrno(int erro);
