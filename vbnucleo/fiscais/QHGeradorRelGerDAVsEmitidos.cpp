/*
 * Lays out the issued DAVs as text, using only the list it is given. GerarRelatorio writes the
 * period header and column headings, then calls AdicionarDAV for each entry. Headings and entries
 * share kFormato, so a change of width moves both together.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerDAVsEmitidos.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace {

// "% 13s %s %s%s% 20s % 16s % 10s%s": the blank flag means nothing to %s.
constexpr const char* kFormato = "%13s %s %s%s%20s %16s %10s%s";

}  // namespace

bool CQHGeradorRelGerDAVsEmitidos::GerarRelatorio(const T_Lista<CQHDadosPVDAV>& davs,
                                                  uint32_t dataInicial, uint32_t dataFinal,
                                                  std::vector<std::string>& linhas) {
    linhas.clear();
    AdicionaCabecalhoRelatorio(linhas, "DAV EMITIDOS", dataInicial, dataFinal);
    const std::string fim = GetQuebraLinha();
    // The line end in the middle splits the headings in two: number, date and title above, value
    // and the two COO numbers below.
    linhas.push_back(FormataTexto(kFormato, "Número DAV", "Dt. Emissão", "Título", fim.c_str(),
                                  "Valor", "COO CF", "COO DAV", fim.c_str()));
    linhas.push_back(MontaLinhaSeparadora());
    for (int i = 0; i < davs.GetQuantidade(); ++i) AdicionarDAV(linhas, davs.GetRef(i));
    return true;
}

// Every field becomes text first because kFormato takes only strings. Numbers keep their leading
// zeros that way: COO 45 prints as 000045, and a COO of zero as 000000.
void CQHGeradorRelGerDAVsEmitidos::AdicionarDAV(std::vector<std::string>& linhas,
                                                const CQHDadosPVDAV& dav) {
    const std::string fim = GetQuebraLinha();
    const std::string numero =
        FormataTexto("%013lld", static_cast<long long>(dav.GetNumeroSequencial()));
    const std::string data = CQHDataEx(dav.GetDataGravacao()).FormataData("/");
    const std::string cf = FormataTexto("%06u", static_cast<unsigned>(dav.GetNumeroCOOCF()));
    const std::string cnf = FormataTexto("%06u", static_cast<unsigned>(dav.GetNumeroCOOCNF()));
    // The order of arguments must follow the headings, with the CF number before the CNF one,
    // which stands under "COO DAV".
    linhas.push_back(
        FormataTexto(kFormato, numero.c_str(), data.c_str(), dav.GetTitulo().c_str(), fim.c_str(),
                     FormataValorMilharDecimaisVariaveis(dav.GetVlrTotalAPagar()).c_str(),
                     cf.c_str(), cnf.c_str(), fim.c_str()));
}
