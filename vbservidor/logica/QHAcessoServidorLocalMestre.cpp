// CQHAcessoServidorLocal: master settings, the tills' downloads, the
// synchronisation dates and their monitoring, shortcuts and export settings,
// through the master object on the company folder.

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using Mestre = CServidorMestre;

// Carries settings, files, synchronisation dates, shortcuts and export settings to and from the
// master object. Single records are written through Grava, which hands the lambda a record d; list
// queries go through Lista, which hands it the list l to fill; the rest use Chama with the object
// alone. The lambda's status becomes the method's int answer. Where a method builds a raw list
// itself, it also releases it before the lambda returns. Several outputs are emptied up front, so
// a failed call does not leave old data in them.
int CQHAcessoServidorLocal::GravaMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) {
    if (mestre == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    return Grava<Mestre>(Codigo(OperacaoAcesso_GravaMestre), mestre, erro,
                         [](Mestre* s, const auto& d) { return s->GravaMestre(d); });
}

int CQHAcessoServidorLocal::GravaMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                                              CQHDadosErro* erro) {
    if (mestreFilial == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    // The branch number travels beside the record as an argument of its own, and the lambda needs
    // to capture nothing else.
    return Grava<Mestre>(
        Codigo(OperacaoAcesso_GravaMestreFilial), mestreFilial, erro,
        [filial](Mestre* s, const auto& d) { return s->GravaMestreFilial(filial, d); });
}

int CQHAcessoServidorLocal::BuscaListaArquivos(const std::string& pasta, uint32_t grupos,
                                               std::vector<std::string>* arquivos,
                                               CQHDadosErro* erro) {
    // Cleared before the call because the loop below appends; otherwise names from an earlier
    // query would stay in front of the new ones.
    if (arquivos != nullptr) arquivos->clear();
    return Chama<Mestre>(Codigo(OperacaoAcesso_BuscaListaArquivos), erro, [&](Mestre* m) {
        // Zeroed because LiberaLista receives it even when the call fails, and must then find
        // defined values.
        _REG_QH_LISTA_TRANSF_REP_ARQPS lista{};
        const long status = m->BuscaListaArquivos(pasta, grupos, &lista);
        // A caller that passes no vector still gets the call made and its status answered; only
        // the copying is skipped.
        if (status >= 0 && arquivos != nullptr) {
            // Quantidade bounds the loop: 3 files append entries 0 to 2 in the order received, and
            // with 0 the Lista pointer is not touched.
            for (uint32_t i = 0; i < lista.Quantidade; ++i)
                arquivos->push_back(leiaute::LeTexto(lista.Lista[i].NomeArquivo));
        }
        // Must follow the loop, which reads the names out of this list into strings of their own.
        // It runs on success and failure alike.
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
    // The object fills the caller's buffer directly, with no local in between, so after a failure
    // its content should not be relied on.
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
        // The object takes the packed record, not the data class, so the dates are copied into a
        // zeroed record that lives only for this call.
        _REG_QH_INFO_SINCRONIZACAOPS dados{};
        sincronizacao->CopiarPara(&dados);
        return m->AtualizaDataSincronizacao(&dados);
    });
}

int CQHAcessoServidorLocal::GravaDataAtualizacoes(uint32_t tabelas, CQHDadosErro* erro) {
    return Chama<Mestre>(Codigo(OperacaoAcesso_GravaDataAtualizacoes), erro,
                         [&](Mestre* m) { return m->GravaDataAtualizacoes(tabelas); });
}

int CQHAcessoServidorLocal::BuscaMonitoramentoSincronizacao(
    const _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
    T_Lista<CQHDadosMonitoramentoSincronizacao>* lista, CQHDadosErro* erro) {
    // The lambda fills the l that Lista gives it rather than the caller's lista, leaving the
    // handling of the result to the template.
    return Lista<Mestre>(
        Codigo(OperacaoAcesso_BuscaMonitoramentoSincronizacao), EPadraoLocal::Lista, lista, erro,
        [&](Mestre* s, auto* l) { return s->BuscaMonitoramentoSincronizacao(filtro, l); });
}

// Shortcuts: an empty list is done once the object is had, without a call.
int CQHAcessoServidorLocal::GravaAtalhos(T_Lista<CQHDadosAtalho>* lista, CQHDadosErro* erro) {
    if (lista == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    // The return type is spelled out because the lambda returns both the int 0 and a long status,
    // which deduction would reject as conflicting.
    return Chama<Mestre>(Codigo(OperacaoAcesso_GravaAtalhos), erro, [&](Mestre* s) -> long {
        // Status 0 is not negative, so an empty list counts as done; the test sits inside the
        // lambda, so failing to get the master object is still reported.
        if (lista->GetQuantidade() == 0) return 0;
        // Through locals: the packed record's fields may sit misaligned.
        decltype(_REG_QH_LISTA_ATALHOPS::Quantidade) quantidade = 0;
        // decltype takes the type from the record's own field, so the local keeps matching what
        // CopiarPara and the record expect if that field changes.
        decltype(_REG_QH_LISTA_ATALHOPS::Lista) itens = nullptr;
        lista->CopiarPara(&quantidade, &itens);
        _REG_QH_LISTA_ATALHOPS atalhos{};
        atalhos.Quantidade = quantidade;
        atalhos.Lista = itens;
        // The status is held in a local because the array must be released after the object has
        // used it and before returning.
        const long status = s->GravaAtalhos(&atalhos);
        // Gives back the array that CopiarPara made, with the count it was made with; this lambda
        // owns it, and the record only pointed to it.
        T_Lista<CQHDadosAtalho>::LiberaArray(atalhos.Lista, atalhos.Quantidade);
        return status;
    });
}

// Export settings.
int CQHAcessoServidorLocal::GravaExportacao(uint32_t numero, CQHDadosExportacao* exportacao,
                                            uint32_t* numeroGravado, CQHDadosErro* erro) {
    // Set before the null check, so that every failing path, the early refusal included, leaves 0
    // with the caller.
    if (numeroGravado != nullptr) *numeroGravado = 0;
    if (exportacao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    // numero goes in as the caller's choice and gravado comes back from the object; the local
    // gives it a valid place to write even when numeroGravado is null.
    uint32_t gravado = 0;
    const int feito = Grava<Mestre>(
        Codigo(OperacaoAcesso_GravaExportacao), exportacao, erro,
        [&](Mestre* s, const auto& d) { return s->GravaExportacao(numero, d, &gravado); });
    // Passed on only when the write is done, so a number set by a failed write does not reach the
    // caller.
    if (feito != 0 && numeroGravado != nullptr) *numeroGravado = gravado;
    return feito;
}

int CQHAcessoServidorLocal::BuscaPonteirosExportacao(const _REG_QH_FILTRO_EXPORTACAOPS& filtro,
                                                     _REG_QH_PONTEIROSPS* ponteiros,
                                                     CQHDadosErro* erro) {
    // Refused first because the next step empties the record through this pointer, and the object
    // then fills it in place.
    if (ponteiros == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    *ponteiros = {};
    return Chama<Mestre>(Codigo(OperacaoAcesso_BuscaPonteirosExportacao), erro,
                         [&](Mestre* s) { return s->BuscaPonteirosExportacao(filtro, ponteiros); });
}

int CQHAcessoServidorLocal::BuscaExportacao(const _REG_QH_FILTRO_EXPORTACAOPS& filtro,
                                            T_Lista<CQHDadosExportacao>* lista, uint16_t detalhe,
                                            CQHDadosErro* erro) {
    // detalhe is passed through unchanged beside the filter; this method does not interpret it.
    return Lista<Mestre>(
        Codigo(OperacaoAcesso_BuscaExportacao), EPadraoLocal::Lista, lista, erro,
        [&](Mestre* s, auto* l) { return s->BuscaExportacao(filtro, l, detalhe); });
}

int CQHAcessoServidorLocal::LePonteirosExportacao(uint32_t quantidade, const uint32_t* numeros,
                                                  T_Lista<CQHDadosExportacao>* lista,
                                                  uint16_t detalhe, CQHDadosErro* erro) {
    // A null array is refused only when numbers are announced: quantidade 3 with null stops here,
    // while quantidade 0 with null goes on to the object as an empty request.
    if (quantidade != 0 && numeros == nullptr) {
        lista->RemoveTodos();
        return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
    }
    return Lista<Mestre>(Codigo(OperacaoAcesso_LePonteirosExportacao), EPadraoLocal::Lista, lista,
                         erro, [&](Mestre* s, auto* l) {
                             return s->LePonteirosExportacao(quantidade, numeros, l, detalhe);
                         });
}

int CQHAcessoServidorLocal::ExcluirExportacao(uint32_t numero, CQHDadosErro* erro) {
    // Only the number is sent; nothing is read or checked beforehand, so what happens with an
    // unknown number is decided by the master object's status.
    return Chama<Mestre>(Codigo(OperacaoAcesso_ExcluirExportacao), erro,
                         [&](Mestre* s) { return s->ExcluirExportacao(numero); });
}
