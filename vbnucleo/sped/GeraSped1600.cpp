/*
 * Checks a register-1600 request in the order branch, profile and purpose, period, single month,
 * and runs the generator only when all pass. GeraCotepe0908 checks the profile last, so a request
 * with several faults can get a different message there.
 */
#include "vbnucleo/sped/GeraSped1600.h"

#include "vbnucleo/sped/GeraArquivoFiscal.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"
#include "vbnucleo/sped/QHGeradorArquivoSped1600.h"

ResultadoArquivoFiscal GeraSped1600(CQHBufferDados* conexoes, const std::string& empresa,
                                    uint32_t usuario, int32_t sessao,
                                    const _REG_QH_PARAMETROS_COTEPE_0908PS& parametros) {
    ResultadoArquivoFiscal r;
    r.mensagem = parametros.PonteiroFilial == 0
                     ? 129
                     : RecusaPerfil(parametros.Perfil, parametros.Finalidade);
    if (r.mensagem == 0) r.mensagem = RecusaPeriodo(parametros.DataInicial, parametros.DataFinal);
    // Both dates are set by now; RecusaPeriodoMensal would let an empty one through.
    if (r.mensagem == 0)
        r.mensagem = RecusaPeriodoMensal(parametros.DataInicial, parametros.DataFinal);
    if (r.mensagem != 0) return r;
    return GeraArquivoFiscal<CQHGeradorArquivoSped1600>(conexoes, empresa, usuario, sessao, 384,
                                                        parametros);
}
