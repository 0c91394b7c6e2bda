#pragma once
// CQHGeradorArquivoIdentificacao: the PAF-ECF identification file of the
// installation folder (developer N1, program N2, one N3 digest per program
// file, totals N9, EAD line), rewritten at every module start; the MD5 of
// the signed file becomes the stored PAF identification. Needs no company
// and no data connection.

#include <string>
#include <vector>

#include "vbnucleo/geradores/QHGeradorArquivo.h"

class CQHGeradorArquivoIdentificacao : public CQHGeradorArquivo {
public:
    CQHGeradorArquivoIdentificacao();

    // The installation folder joined with the PAF name and ".TXT".
    std::string GetNomeArquivo() override;
    // True when the file was written, signed and its MD5 stored. A failure
    // before the signed file takes its name keeps the previous file.
    virtual bool GerarArquivo();

    // The same file in three steps, so that the digests, the long part, can
    // run on another thread: Prepara reads the settings (installation
    // folder, file list) on the caller's thread; CalculaDigests only reads
    // the files it is given; Conclui writes, signs and stores.
    struct Preparo {
        std::string nomeArquivo;
        std::string cabecalho;              // the N1 and N2 lines
        std::vector<std::string> nomes;     // the listed files, in N3 order
        std::vector<std::string> caminhos;  // their full paths, same order
    };
    Preparo Prepara();
    // One digest per path, in order (32 lowercase hexadecimal digits, empty
    // when the file cannot be read). Touches no settings, window or presenter.
    static std::vector<std::string> CalculaDigests(const std::vector<std::string>& caminhos);
    // False when the digests do not match the prepared list, or as GerarArquivo.
    bool Conclui(const Preparo& preparo, const std::vector<std::string>& digests);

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
    bool CarregarCamposN3(std::string& arquivo, const std::string& nome, const std::string& md5);
    bool CarregarCamposN9(std::string& arquivo, int quantidade);

    Leiaute m_leiauteN1;
    Leiaute m_leiauteN2;
    Leiaute m_leiauteN3;
    Leiaute m_leiauteN9;
};
