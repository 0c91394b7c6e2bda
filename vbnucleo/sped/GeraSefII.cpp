#include "vbnucleo/sped/GeraSefII.h"

#include "vbnucleo/acesso/QHBufferDados.h"

ResultadoArquivoFiscal GeraSefII(CQHBufferDados* conexoes, const std::string& empresa,
                                 uint32_t usuario, int32_t sessao,
                                 const REG_QH_FILTRO_SEF& filtro) {
    ResultadoArquivoFiscal r;
    if (filtro.PonteiroFilial == 0) {
        r.mensagem = 129;
    } else if (filtro.DataInicial == 0) {
        r.mensagem = 353;
    } else if (filtro.DataFinal == 0) {
        r.mensagem = 354;
    } else if (filtro.DataFinal < filtro.DataInicial) {
        r.mensagem = 148;
    }
    if (r.mensagem != 0) return r;
    CQHGeradorArquivoSEFIIPE gerador;
    r.mensagem = 384;
    gerador.SetConexoes(conexoes);
    if (gerador.Inicializa(empresa, usuario, sessao) < 0) return r;
    if (!gerador.GerarArquivo(filtro)) {
        r.causa = conexoes->GetUltimoErro()->GetCodigoErro();
        return r;
    }
    r.ok = true;
    r.mensagem = 191;
    r.nome = gerador.GetNomeArquivo();
    return r;
}
