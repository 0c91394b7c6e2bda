/*
 * Refuses a SEF II request without a branch, then one without a valid period, and otherwise has
 * GeraArquivoFiscal run the generator on the filter, with 384 for a failure.
 */
#include "vbnucleo/sped/GeraSefII.h"

#include "vbnucleo/sped/GeraArquivoFiscal.h"

ResultadoArquivoFiscal GeraSefII(CQHBufferDados* conexoes, const std::string& empresa,
                                 uint32_t usuario, int32_t sessao,
                                 const REG_QH_FILTRO_SEF& filtro) {
    ResultadoArquivoFiscal r;
    r.mensagem =
        filtro.PonteiroFilial == 0 ? 129 : RecusaPeriodo(filtro.DataInicial, filtro.DataFinal);
    if (r.mensagem != 0) return r;
    return GeraArquivoFiscal<CQHGeradorArquivoSEFIIPE>(conexoes, empresa, usuario, sessao, 384,
                                                       filtro);
}
