#pragma once
// CQHGeradorArquivoIdentificacao: the PAF-ECF identification file of the
// installation folder (developer N1, program N2, one N3 digest per program
// file, totals N9, EAD line), rewritten at every module start; the MD5 of
// the signed file becomes the stored PAF identification. Needs no company
// and no data connection.

#include <string>

#include "vbnucleo/geradores/QHGeradorArquivo.h"

class CQHGeradorArquivoIdentificacao : public CQHGeradorArquivo {
public:
    CQHGeradorArquivoIdentificacao();

    // The installation folder joined with the PAF name and ".TXT".
    std::string GetNomeArquivo() override;
    // True when the file was written, signed and its MD5 stored. A failure
    // before the signed file takes its name keeps the previous file.
    virtual bool GerarArquivo();

    // N1 as written: upper case as Windows-1252 has it, then accents removed.
    static std::string NormalizaN1(const std::string& linha);

private:
    static void AdicionaCamposN1(Leiaute& leiaute);
    static void AdicionaCamposN2(Leiaute& leiaute);
    static void AdicionaCamposN3(Leiaute& leiaute);
    static void AdicionaCamposN9(Leiaute& leiaute);

    // Each appends its line, with CR LF, to the file's content.
    bool CarregarCamposN1(std::string& arquivo);
    bool CarregarCamposN2(std::string& arquivo);
    bool CarregarCamposN3(std::string& arquivo, const std::string& nome);
    bool CarregarCamposN9(std::string& arquivo, int quantidade);

    Leiaute m_leiauteN1;
    Leiaute m_leiauteN2;
    Leiaute m_leiauteN3;
    Leiaute m_leiauteN9;
};
