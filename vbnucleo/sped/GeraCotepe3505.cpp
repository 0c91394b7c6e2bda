/*
 * Refuses an LFPD request over its period first and its branch second, then lets GeraArquivoFiscal
 * make the file, with 395 for a failure. These checks let a period span several months.
 */
#include "vbnucleo/sped/GeraCotepe3505.h"

#include "vbnucleo/sped/GeraArquivoFiscal.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

ResultadoArquivoFiscal GeraCotepe3505(CQHBufferDados* conexoes, const std::string& empresa,
                                      uint32_t usuario, int32_t sessao, uint32_t filial,
                                      uint32_t dataInicial, uint32_t dataFinal) {
    ResultadoArquivoFiscal r;
    // The dialog checks the period before the branch.
    r.mensagem = RecusaPeriodo(dataInicial, dataFinal);
    // The period's message wins when the branch is missing too.
    if (r.mensagem == 0 && filial == 0) r.mensagem = 129;
    if (r.mensagem != 0) return r;
    return GeraArquivoFiscal<CQHGeradorArquivoCotepe3505>(conexoes, empresa, usuario, sessao, 395,
                                                          filial, dataInicial, dataFinal);
}
