/*
 * Finds the kind of a report from the beginning of its name: the name is upper-cased byte by byte
 * and tried as a prefix of each known report name, the first hit winning. The same unit puts
 * together the application's identification text. Names must come in the single-byte code page
 * that Maiuscula assumes.
 */
#include "vbtelas/kit/QHInformacoesSistema.h"

#include "vbnucleo/base/QHTabelasCodigo.h"

#ifndef VB_PAF_SITE
#define VB_PAF_SITE ""
#endif

const char* const CQHInformacoesSistema::kRelatorioDAV = "DAV";
const char* const CQHInformacoesSistema::kRelatorioDAVOS = "DAV-OS";
const char* const CQHInformacoesSistema::kRelatorioDAVEmitidos = "DAV EMITIDOS";
const char* const CQHInformacoesSistema::kRelatorioMeiosPagamento = "MEIOS DE PAGTO";
const char* const CQHInformacoesSistema::kRelatorioIdentificacaoPAF = "IDENT. PAF-ECF";
const char* const CQHInformacoesSistema::kRelatorioPromissoria = "PROMISSÓRIA";
const char* const CQHInformacoesSistema::kRelatorioParametrosConfiguracao = "PARAM. CONFIG.";
const char* const CQHInformacoesSistema::kRelatorioTEF = "TEF";

namespace {

// Upper case of the Windows-1252 letters, accented ones included.
char Maiuscula(char c) {
    // Where char is signed, accented letters are negative and would fail the range checks below.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // 0xE3 becomes 0xC3, for example. 0xF7 is the division sign, and 0xFF is left out because its
    // capital does not lie 32 below it.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    return c;
}

}  // namespace

CQHInformacoesSistema::QHTipoRelatorioGerencial GetTipoRelatorioGerencial(const std::string& nome) {
    using I = CQHInformacoesSistema;
    // An empty string is a prefix of every name and would come out as RelatorioDAV.
    if (nome.empty()) return I::RelatorioNenhum;
    std::string maiusculo;
    for (char c : nome) maiusculo += Maiuscula(c);
    // The order decides between names that share a beginning: "DAV" fits the first three rows and
    // gives RelatorioDAV, while "DAV-" fits only the second.
    static const struct {
        const char* const* nome;
        I::QHTipoRelatorioGerencial tipo;
    } ordem[] = {
        {&I::kRelatorioDAV, I::RelatorioDAV},
        {&I::kRelatorioDAVOS, I::RelatorioDAVOS},
        {&I::kRelatorioDAVEmitidos, I::RelatorioDAVEmitidos},
        {&I::kRelatorioMeiosPagamento, I::RelatorioMeiosPagamento},
        {&I::kRelatorioIdentificacaoPAF, I::RelatorioIdentificacaoPAF},
        {&I::kRelatorioPromissoria, I::RelatorioPromissoria},
        {&I::kRelatorioParametrosConfiguracao, I::RelatorioParametrosConfiguracao},
        {&I::kRelatorioTEF, I::RelatorioTEF},
    };
    for (const auto& r : ordem) {
        // rfind from position 0 tests the beginning alone. "meios" arrives as "MEIOS" and fits
        // "MEIOS DE PAGTO"; a name longer than the report's never fits.
        if (std::string(*r.nome).rfind(maiusculo, 0) == 0) return r.tipo;
    }
    return I::RelatorioNenhum;
}

std::string GetIdentificacaoAplicativo() {
    return GetNomePAF() + " V" + GetVersaoPAF() + " - " + VB_PAF_SITE;
}

std::string GetSiteDesenvolvedor() { return VB_PAF_SITE; }
