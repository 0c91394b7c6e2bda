#pragma once
// The names of the management reports the system opens on the fiscal
// printer, the kind of a printer report name, and the application's
// identification text for printer makers' configuration files.

#include <string>

class CQHInformacoesSistema {
public:
    enum QHTipoRelatorioGerencial {
        RelatorioNenhum = 0,
        RelatorioDAVEmitidos = 1,
        RelatorioMeiosPagamento = 2,
        RelatorioIdentificacaoPAF = 3,
        RelatorioPromissoria = 4,
        RelatorioParametrosConfiguracao = 5,
        RelatorioDAV = 6,
        RelatorioDAVOS = 7,
        RelatorioTEF = 8,
    };

    static const char* const kRelatorioDAV;
    static const char* const kRelatorioDAVOS;
    static const char* const kRelatorioDAVEmitidos;
    static const char* const kRelatorioMeiosPagamento;
    static const char* const kRelatorioIdentificacaoPAF;
    static const char* const kRelatorioPromissoria;
    static const char* const kRelatorioParametrosConfiguracao;
    static const char* const kRelatorioTEF;
};

// The kind of a printer report name: upper-cased, the first report name (in
// the order DAV, DAV-OS, DAV EMITIDOS, MEIOS DE PAGTO, IDENT. PAF-ECF,
// PROMISSÓRIA, PARAM. CONFIG., TEF) that begins with the whole name; 0 for
// an empty name or none.
CQHInformacoesSistema::QHTipoRelatorioGerencial GetTipoRelatorioGerencial(const std::string& nome);

// "<program> V<version> - <developer's web address>".
std::string GetIdentificacaoAplicativo();
// The developer's web address of the build configuration.
std::string GetSiteDesenvolvedor();
