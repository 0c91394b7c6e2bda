#include "vbnucleo/sped/GeraSped1600.h"

#include "vbnucleo/sped/GeraArquivoFiscal.h"
#include "vbnucleo/sped/QHGeradorArquivoSped1600.h"

ResultadoArquivoFiscal GeraSped1600(CQHBufferDados* conexoes, const std::string& empresa,
                                    uint32_t usuario, int32_t sessao,
                                    const _REG_QH_PARAMETROS_COTEPE_0908PS& parametros) {
    ResultadoArquivoFiscal r;
    if (parametros.PonteiroFilial == 0) {
        r.mensagem = 129;
    } else if (parametros.Perfil != 'A' && parametros.Perfil != 'B') {
        r.mensagem = 390;
    } else if (parametros.Finalidade > 1) {
        r.mensagem = 391;
    } else {
        r.mensagem = RecusaPeriodo(parametros.DataInicial, parametros.DataFinal);
    }
    if (r.mensagem != 0) return r;
    return GeraArquivoFiscal<CQHGeradorArquivoSped1600>(conexoes, empresa, usuario, sessao, 384,
                                                        parametros);
}
