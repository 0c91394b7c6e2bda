#pragma once
// Check-digit validators a masked edit may carry: the base accepts every
// text; CCriticaCGC checks a CNPJ (14 digits), CCriticaCPF a CPF (11). The
// statics work without an edit; other characters than digits are skipped.

class CCriticaMascara {
public:
    virtual ~CCriticaMascara() = default;
    // Non-zero when the text is acceptable.
    virtual int MascaraOK(const char* /*texto*/) { return 1; }
};

class CCriticaCGC : public CCriticaMascara {
public:
    int MascaraOK(const char* texto) override { return CgcOk(texto) ? 1 : 0; }
    static bool CgcOk(const char* texto);
    // Digit 1 (13th) or 2 (14th) of the collected digits.
    static bool FCheckDigitoCGC(const char* digitos, int qual);
};

class CCriticaCPF : public CCriticaMascara {
public:
    int MascaraOK(const char* texto) override { return CpfOk(texto) ? 1 : 0; }
    static bool CpfOk(const char* texto);
    // Digit 1 (10th) or 2 (11th) of the collected digits.
    static bool FCheckDigitoCPF(const char* digitos, int qual);
};
