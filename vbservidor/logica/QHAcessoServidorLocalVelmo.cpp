// CQHAcessoServidorLocal: the ERP master data and queries that the local base
// does not offer, through the ERP master-data object on the company folder.

#include <vector>

#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using Velmo = CServidorConexaoVelmo;

// The single-record reads here share one shape: the object fills the record the Le pattern hands
// to the lambda, and the pattern answers with the caller's class. The operation's code is passed
// along for reporting a failure.
int CQHAcessoServidorLocal::LeEquipamento(uint32_t numero, CQHDadosEquipamento* equipamento,
                                          CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_LeEquipamento), equipamento, erro,
                     [&](Velmo* s, auto* d) { return s->LeEquipamento(numero, d); });
}

int CQHAcessoServidorLocal::LeMarcaModelo(uint32_t numero, CQHDadosMarcaModelo* marcaModelo,
                                          CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_LeMarcaModelo), marcaModelo, erro,
                     [&](Velmo* s, auto* d) { return s->LeMarcaModelo(numero, d); });
}

// The image travels as a list of bytes. ListaPonteiros empties logo first, so a branch for which
// no bytes are answered leaves it empty, and the result tells that case from a failure.
int CQHAcessoServidorLocal::GetLogoFilial(uint32_t filial, T_Lista<uint8_t>* logo,
                                          CQHDadosErro* erro) {
    return ListaPonteiros<Velmo, uint8_t>(
        Codigo(OperacaoAcesso_GetLogoFilial), logo, erro,
        [&](Velmo* s, auto* bytes) { return s->GetLogoFilial(filial, bytes); });
}

// The object checks the session user's right to keep permissions.
int CQHAcessoServidorLocal::GravaPermissaoUsuario(uint32_t usuario,
                                                  CQHDadosUsuarioPermissao* permissao,
                                                  CQHDadosErro* erro) {
    // The lambda below dereferences permissao, so a null one is turned away before the object is
    // asked for.
    if (permissao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Velmo);
    return Chama<Velmo>(Codigo(OperacaoAcesso_GravaPermissaoUsuario), erro, [&](Velmo* s) {
        // Zeroed before the conversion, so the record does not reach the object with leftover
        // memory in it.
        auto dados = acessolocal::Zerado<_REG_QH_USUARIO_PERMISSAOPS>();
        permissao->CopiarPara(&dados);
        const long status = s->GravaPermissaoUsuario(usuario, &dados);
        // The status is kept in a variable so that the copy can be freed before returning, also
        // when the object refuses the user, as it does in the test for a plain cashier.
        CQHDadosUsuarioPermissao::LiberaCopia(dados);
        return status;
    });
}

// A supplier comes back in the customer's class. A number nobody has is a failure, not an empty
// record: the test expects a negative status for 987654.
int CQHAcessoServidorLocal::GetFornecedor(uint32_t codigoFornecedor, CQHDadosCliente* fornecedor,
                                          CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_GetFornecedor), fornecedor, erro,
                     [&](Velmo* s, auto* d) { return s->GetFornecedor(codigoFornecedor, d); });
}

// The first number is the branch whose products are listed; the caller's
// category numbers go to the object in a copy, which it sorts.
int CQHAcessoServidorLocal::BuscaProdutoServicoPorCategoria(uint32_t categoria,
                                                            T_Lista<uint32_t>* numeros,
                                                            T_Lista<CQHDadosProdutoServico>* lista,
                                                            uint16_t detalhe, CQHDadosErro* erro) {
    std::vector<uint32_t> copia;
    // A null list of categories is not an error; it goes on as an empty one, just like a list with
    // no numbers.
    if (numeros != nullptr) {
        for (int i = 0; i < numeros->GetQuantidade(); ++i) copia.push_back(numeros->Get(i));
    }
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaProdutoServicoPorCategoria), EPadraoLocal::Lista,
                        lista, erro, [&](Velmo* s, auto* l) {
                            // The structure only points into copia and owns nothing, so there is
                            // no release after the call. copia is declared outside the lambda and
                            // must not change size while the object uses the pointer.
                            auto categorias = acessolocal::Zerado<_REG_QH_PONTEIROSPS>();
                            categorias.Quantidade = static_cast<uint32_t>(copia.size());
                            // With no numbers the object gets quantity 0 and a null pointer,
                            // whatever data() would give for an empty vector.
                            categorias.Lista = copia.empty() ? nullptr : copia.data();
                            return s->BuscaProdutoServicoPorCategoria(categoria, &categorias, l,
                                                                      detalhe);
                        });
}

// The lots and balances found replace the contents of lista; the object fills the raw list l and
// the pattern does the conversion and the release.
int CQHAcessoServidorLocal::BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                                  T_Lista<CQHDadosSaldoLoteEstoque>* lista,
                                                  CQHDadosErro* erro) {
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaSaldoLoteEstoque), EPadraoLocal::Lista, lista,
                        erro,
                        [&](Velmo* s, auto* l) { return s->BuscaSaldoLoteEstoque(filtro, l); });
}

// One lot per key, lot i for key i; called also for no key.
int CQHAcessoServidorLocal::BuscaLoteEstoque(T_Lista<CQHDadosKeyLoteEstoque>* chaves,
                                             T_Lista<CQHDadosLoteEstoque>* lista,
                                             CQHDadosErro* erro) {
    // Emptied before the check, so a call refused for missing keys does not leave earlier lots in
    // the list.
    if (lista != nullptr) lista->RemoveTodos();
    if (chaves == nullptr || lista == nullptr)
        return Falha(erro, E_INVALIDARG, EServidorAcesso::Velmo);
    return Chama<Velmo>(Codigo(OperacaoAcesso_BuscaLoteEstoque), erro, [&](Velmo* s) {
        uint32_t quantidade = 0;
        _REG_QH_KEY_LOTE_ESTOQUEPS* entrada = nullptr;
        // The keys become a raw array allocated by the conversion; quantidade set here sizes the
        // answer and is needed again to free the array.
        chaves->CopiarPara(&quantidade, &entrada);
        // One zeroed slot per key, because the object writes by position and allocates no list of
        // its own. With 3 keys there are 3 slots; with none the vector is empty and the object is
        // still called with 0.
        std::vector<_REG_QH_LOTE_ESTOQUEPS> lotes(quantidade,
                                                  acessolocal::Zerado<_REG_QH_LOTE_ESTOQUEPS>());
        const long status = s->BuscaLoteEstoque(quantidade, entrada, lotes.data());
        // The keys are no longer needed once the object has answered, and freeing them before the
        // status test covers the failure too.
        T_Lista<CQHDadosKeyLoteEstoque>::LiberaArray(entrada, quantidade);
        // The whole array is copied, so 3 keys give 3 elements and lot i stays beside key i. A
        // slot the object left untouched arrives as a blank lot; dropping it would shift the ones
        // after it.
        if (status >= 0) lista->CopiarDe(lotes.data(), quantidade);
        // Each slot may hold memory of its own, so all are released, after the copy that reads
        // them and also when the call failed.
        for (auto& lote : lotes) CQHDadosLoteEstoque::LiberaCopia(lote);
        return status;
    });
}

int CQHAcessoServidorLocal::AtualizaSaldoEstoque(CQHDadosAtualizacaoInicialEstoque* saldo,
                                                 CQHDadosErro* erro) {
    // The Grava pattern receives the pointer only after this test; the error is filed under the
    // ERP master-data server.
    if (saldo == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Velmo);
    return Grava<Velmo>(Codigo(OperacaoAcesso_AtualizaSaldoEstoque), saldo, erro,
                        [](Velmo* s, const auto& d) { return s->AtualizaSaldoEstoque(d); });
}

// The two numbers go to the object as they came: the branch and the day.
int CQHAcessoServidorLocal::BuscaSaldoEstoquePeriodo(uint32_t inicio, uint32_t fim,
                                                     T_Lista<CQHDadosInventario>* lista,
                                                     CQHDadosErro* erro) {
    // Despite the parameter names this is no date range: the numbers must keep their order, since
    // swapping them would send the day as the branch.
    return Lista<Velmo>(
        Codigo(OperacaoAcesso_BuscaSaldoEstoquePeriodo), EPadraoLocal::Lista, lista, erro,
        [&](Velmo* s, auto* l) { return s->BuscaSaldoEstoquePeriodo(inicio, fim, l); });
}

int CQHAcessoServidorLocal::LeNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS* filtro,
                                               CQHDadosNaturezaOperacao* natureza,
                                               CQHDadosErro* erro) {
    // Without a filter there is nothing to look up. The record is cleared so that the caller does
    // not go on with the operation read before.
    if (filtro == nullptr) {
        natureza->Limpar();
        return Falha(erro, E_INVALIDARG, EServidorAcesso::Velmo);
    }
    // filtro is dereferenced inside the lambda, which is why the null case has left above.
    return Le<Velmo>(Codigo(OperacaoAcesso_LeNaturezaOperacao), natureza, erro,
                     [&](Velmo* s, auto* d) { return s->LeNaturezaOperacao(*filtro, d); });
}

// The look-up by code beside LeEquipamento, which goes by number. Both fill the same class, so a
// caller can use either one to get the full record.
int CQHAcessoServidorLocal::ExisteEquipamento(const std::string& codigo,
                                              CQHDadosEquipamento* equipamento,
                                              CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_ExisteEquipamento), equipamento, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteEquipamento(codigo, d); });
}

// An empty filter is valid: the test passes one with no field set and expects a successful answer.
int CQHAcessoServidorLocal::BuscaEquipamentos(const _REG_QH_FILTRO_EQUIPAMENTOPS& filtro,
                                              T_Lista<CQHDadosEquipamento>* lista,
                                              CQHDadosErro* erro) {
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaEquipamentos), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaEquipamentos(filtro, l); });
}

// The code is looked up together with tipo, so both go to the object and a code alone does not
// identify the entry.
int CQHAcessoServidorLocal::ExisteMarcaModelo(uint8_t tipo, const std::string& codigo,
                                              CQHDadosMarcaModelo* marcaModelo,
                                              CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_ExisteMarcaModelo), marcaModelo, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteMarcaModelo(tipo, codigo, d); });
}

// Takes the filter by reference, so unlike the invoice search below it has no null case to handle.
int CQHAcessoServidorLocal::BuscaMarcaModelo(const _REG_QH_FILTRO_MARCA_MODELOPS& filtro,
                                             T_Lista<CQHDadosMarcaModelo>* lista,
                                             CQHDadosErro* erro) {
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaMarcaModelo), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaMarcaModelo(filtro, l); });
}

// A number past the end of the file is a failure: the test expects a negative status for 987654.
// The look-up by code that follows behaves differently.
int CQHAcessoServidorLocal::LeCategoriaProduto(uint32_t numero, CQHDadosCategoria* categoria,
                                               CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_LeCategoriaProduto), categoria, erro,
                     [&](Velmo* s, auto* d) { return s->LeCategoriaProduto(numero, d); });
}

// A code nobody has is answered without failure: for "NAO-EXISTE" the test gets a non-negative
// status, which the facade returns as 0. A caller must therefore look into the record to learn
// whether the category exists.
int CQHAcessoServidorLocal::ExisteCategoriaProduto(const std::string& codigo,
                                                   CQHDadosCategoria* categoria,
                                                   CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_ExisteCategoriaProduto), categoria, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteCategoriaProduto(codigo, d); });
}

// With no filter field set it also succeeds, and the test compares the whole list with the
// object's own answer byte for byte.
int CQHAcessoServidorLocal::BuscaCategoriaProduto(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                                                  T_Lista<CQHDadosCategoria>* lista,
                                                  CQHDadosErro* erro) {
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaCategoriaProduto), EPadraoLocal::Lista, lista,
                        erro,
                        [&](Velmo* s, auto* l) { return s->BuscaCategoriaProduto(filtro, l); });
}

// The filter decides whose position is computed; the object does the work and this side only
// carries one record back.
int CQHAcessoServidorLocal::GetPosicaoFinanceira(const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                                 CQHDadosPosicaoFinanceira* posicao,
                                                 CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_GetPosicaoFinanceira), posicao, erro,
                     [&](Velmo* s, auto* d) { return s->GetPosicaoFinanceira(filtro, d); });
}

// Same path as the financial position: one filter in, one record out, and the status decides
// whether the record counts.
int CQHAcessoServidorLocal::GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                                             CQHDadosLimiteCredito* limite, CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_GetLimiteCredito), limite, erro,
                     [&](Velmo* s, auto* d) { return s->GetLimiteCredito(filtro, d); });
}

int CQHAcessoServidorLocal::BuscaListaNotaFiscal(_REG_QH_FILTRO_NOTA_FISCALPS* filtro,
                                                 T_Lista<CQHDadosNotaFiscal>* lista,
                                                 CQHDadosErro* erro) {
    // The filter is a pointer here, so its absence has to be handled: the list is emptied and the
    // call refused before the lambda could dereference it.
    if (filtro == nullptr) {
        lista->RemoveTodos();
        return Falha(erro, E_INVALIDARG, EServidorAcesso::Velmo);
    }
    return Lista<Velmo>(Codigo(OperacaoAcesso_BuscaListaNotaFiscal), EPadraoLocal::Lista, lista,
                        erro,
                        [&](Velmo* s, auto* l) { return s->BuscaListaNotaFiscal(*filtro, l); });
}

// Read per branch, by number. The test asks for branch 1 and compares the converted record with
// the one the object gives.
int CQHAcessoServidorLocal::GetDadosAtoCotepe(uint32_t filial, CQHDadosAtoCotepe* dados,
                                              CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_GetDadosAtoCotepe), dados, erro,
                     [&](Velmo* s, auto* d) { return s->GetDadosAtoCotepe(filial, d); });
}
