// CQHAcessoServidorLocal: master settings, the tills' downloads and the
// synchronisation dates, through the master object on the company folder.

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using Mestre = CServidorMestre;

int CQHAcessoServidorLocal::GravaMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) {
    if (mestre == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    return Grava<Mestre>(Codigo(OperacaoAcesso_GravaMestre), mestre, erro,
                         [](Mestre* s, const auto& d) { return s->GravaMestre(d); });
}

int CQHAcessoServidorLocal::GravaMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                                              CQHDadosErro* erro) {
    if (mestreFilial == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    return Grava<Mestre>(
        Codigo(OperacaoAcesso_GravaMestreFilial), mestreFilial, erro,
        [filial](Mestre* s, const auto& d) { return s->GravaMestreFilial(filial, d); });
}

int CQHAcessoServidorLocal::BuscaListaArquivos(const std::string& pasta, uint32_t grupos,
                                               std::vector<std::string>* arquivos,
                                               CQHDadosErro* erro) {
    if (arquivos != nullptr) arquivos->clear();
    return Chama<Mestre>(Codigo(OperacaoAcesso_BuscaListaArquivos), erro, [&](Mestre* m) {
        _REG_QH_LISTA_TRANSF_REP_ARQPS lista{};
        const long status = m->BuscaListaArquivos(pasta, grupos, &lista);
        if (status >= 0 && arquivos != nullptr) {
            for (uint32_t i = 0; i < lista.Quantidade; ++i)
                arquivos->push_back(leiaute::LeTexto(lista.Lista[i].NomeArquivo));
        }
        LiberaLista(&lista);
        return status;
    });
}

int CQHAcessoServidorLocal::EnviaArquivoServidor(TipoArquivoServidor tipo,
                                                 const std::string& nomeArquivo, uint32_t opcoes,
                                                 const std::vector<uint8_t>& conteudo,
                                                 CQHDadosErro* erro) {
    return Chama<Mestre>(Codigo(OperacaoAcesso_EnviaArquivoServidor), erro, [&](Mestre* m) {
        return m->QHFileTransfer_Write(tipo, nomeArquivo, opcoes, conteudo);
    });
}

int CQHAcessoServidorLocal::BuscaArquivoServidor(TipoArquivoServidor tipo,
                                                 const std::string& nomeArquivo,
                                                 std::vector<uint8_t>* conteudo, uint32_t opcoes,
                                                 CQHDadosErro* erro) {
    if (conteudo == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    conteudo->clear();
    return Chama<Mestre>(Codigo(OperacaoAcesso_BuscaArquivoServidor), erro, [&](Mestre* m) {
        return m->QHFileTransfer_Read(tipo, nomeArquivo, opcoes, conteudo);
    });
}

int CQHAcessoServidorLocal::RemoveArquivoServidor(TipoArquivoServidor tipo,
                                                  const std::string& nomeArquivo, uint32_t opcoes,
                                                  CQHDadosErro* erro) {
    return Chama<Mestre>(Codigo(OperacaoAcesso_RemoveArquivoServidor), erro, [&](Mestre* m) {
        return m->QHFileTransfer_Delete(tipo, nomeArquivo, opcoes);
    });
}

int CQHAcessoServidorLocal::AtualizaDataSincronizacao(CQHDadosInfoSincronizacao* sincronizacao,
                                                      CQHDadosErro* erro) {
    if (sincronizacao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    return Chama<Mestre>(Codigo(OperacaoAcesso_AtualizaDataSincronizacao), erro, [&](Mestre* m) {
        _REG_QH_INFO_SINCRONIZACAOPS dados{};
        sincronizacao->CopiarPara(&dados);
        return m->AtualizaDataSincronizacao(&dados);
    });
}

int CQHAcessoServidorLocal::GravaDataAtualizacoes(uint32_t tabelas, CQHDadosErro* erro) {
    return Chama<Mestre>(Codigo(OperacaoAcesso_GravaDataAtualizacoes), erro,
                         [&](Mestre* m) { return m->GravaDataAtualizacoes(tabelas); });
}
