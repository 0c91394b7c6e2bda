#include "vbnucleo/sped/GeraSped1600.h"

#include "vbnucleo/acesso/QHBufferDados.h"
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
    } else if (parametros.DataInicial == 0) {
        r.mensagem = 353;
    } else if (parametros.DataFinal == 0) {
        r.mensagem = 354;
    } else if (parametros.DataFinal < parametros.DataInicial) {
        r.mensagem = 148;
    }
    if (r.mensagem != 0) return r;
    CQHGeradorArquivoSped1600 gerador;
    r.mensagem = 384;
    gerador.SetConexoes(conexoes);
    if (gerador.Inicializa(empresa, usuario, sessao) < 0) return r;
    if (!gerador.GerarArquivo(parametros)) {
        r.causa = conexoes->GetUltimoErro()->GetCodigoErro();
        return r;
    }
    r.ok = true;
    r.mensagem = 191;
    r.nome = gerador.GetNomeArquivo();
    return r;
}
