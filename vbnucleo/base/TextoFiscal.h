#pragma once
// CTextoFiscal: the one routine that turns any text into a field of a fiscal
// file (the PAF-ECF files, EFD, register 1600, SEF II, LFPD, the export
// files and the printer's texts). Whatever a record holds, raw UTF-8, control
// bytes or bytes Windows-1252 leaves undefined, a field comes out as
// printable Windows-1252 and can never split a line or a pipe file's field.

#include <string>

class CTextoFiscal {
public:
    // The text as a field:
    // - a well-formed UTF-8 sequence (two to four bytes) is the character it
    //   encodes: its Windows-1252 byte when it has one, else its plain letter
    //   ("ł" gives "l", "ő" gives "o"), else a blank ("中");
    // - control bytes (0x00-0x1F, 0x7F) and the bytes Windows-1252 leaves
    //   undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become a blank, as does the
    //   no-break space; the soft hyphen becomes "-";
    // - the file's field separator (for a "|" file, "|"; 0 for none) becomes
    //   a blank.
    // Every other byte is kept. The result has at most as many bytes as the
    // text, so a fixed-width field never grows.
    static std::string Campo(const std::string& texto, char separador = '\0');

    // True for a byte a fiscal file may carry in a field.
    static bool Imprimivel(unsigned char byte);
};
