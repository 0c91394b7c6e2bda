#include "vbnucleo/sped/GeraCotepe3505.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

ResultadoArquivoFiscal GeraCotepe3505(CQHBufferDados* conexoes, const std::string& empresa,
                                      uint32_t usuario, int32_t sessao, uint32_t filial,
                                      uint32_t dataInicial, uint32_t dataFinal) {
    ResultadoArquivoFiscal r;
    if (dataInicial == 0) {
        r.mensagem = 353;
    } else if (dataFinal == 0) {
        r.mensagem = 354;
    } else if (dataFinal < dataInicial) {
        r.mensagem = 148;
    } else if (filial == 0) {
        r.mensagem = 129;
    }
    if (r.mensagem != 0) return r;
    CQHGeradorArquivoCotepe3505 gerador;
    r.mensagem = 395;
    if (gerador.Inicializa(empresa, usuario, sessao) < 0) return r;
    gerador.SetConexoes(conexoes);
    conexoes->GetUltimoErro()->Limpar();
    if (!gerador.GerarArquivo(filial, dataInicial, dataFinal)) {
        r.causa = conexoes->GetUltimoErro()->GetCodigoErro();
        return r;
    }
    r.ok = true;
    r.mensagem = 191;
    r.nome = gerador.GetNomeArquivo();
    return r;
}
