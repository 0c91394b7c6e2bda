// CQHAcessoLocal: the operations answered by the ERP master-data object.
// Codes go out as the 8-bit text the object takes.

#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/local/QHAcessoLocalPadroes.h"

using Velmo = CServidorConexaoVelmo;

// Shape of the single-record reads here: the pattern receives the failure code, the output record,
// the error and a lambda holding just the server call. It hands the lambda the server object and
// the pointer to fill, and the lambda's status decides the answer. The start-up exchange reads its
// company through this virtual method, so an override changes that exchange too.
int CQHAcessoLocal::LeEmpresa(CQHDadosEmpresa* empresa, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeEmpresa), empresa, erro,
                     [](Velmo* s, auto* d) { return s->LeEmpresa(d); });
}

// The lambda captures the code by reference, which is enough because the pattern runs it before
// this method returns. The text goes on unchecked, so an empty or unknown code is judged by the
// server.
int CQHAcessoLocal::ExisteFilial(const std::string& codigo, CQHDadosFilial* filial,
                                 CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteFilial), filial, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteFilial(codigo, d); });
}

// With the pattern's default the output is cleared before the call, so a failed read leaves an
// empty record and not the caller's old data.
int CQHAcessoLocal::LeFilial(uint32_t numero, CQHDadosFilial* filial, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeFilial), filial, erro,
                     [&](Velmo* s, auto* d) { return s->LeFilial(numero, d); });
}

// EPadraoLocal::Lista empties the list before the server object is fetched. After a failure the
// caller therefore holds an empty list, unlike other list patterns, which can keep what was there.
int CQHAcessoLocal::BuscaFiliais(const _REG_QH_FILTRO_FILIALPS& filtro,
                                 T_Lista<CQHDadosFilial>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaFiliais), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaFiliais(filtro, l); });
}

// The start-up exchange takes its user from here, with the number its caller sent in.
int CQHAcessoLocal::LeUsuario(uint32_t numero, CQHDadosUsuario* usuario, CQHDadosErro* erro) {
    // No file buffer: the object opens its own files.
    return Le<Velmo>(QH_CODIGO_FALHA(LeUsuario), usuario, erro,
                     [&](Velmo* s, auto* d) { return s->LeUsuario(numero, d, nullptr); });
}

// The failure code goes by this operation's name, BuscaUsuarios, although the server's method is
// the singular BuscaUsuario. The macro argument has to follow the operation, not the server call.
int CQHAcessoLocal::BuscaUsuarios(const _REG_QH_FILTRO_USUARIOPS& filtro,
                                  T_Lista<CQHDadosUsuario>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaUsuarios), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaUsuario(filtro, l); });
}

int CQHAcessoLocal::LePermissaoUsuario(uint32_t usuario, CQHDadosUsuarioPermissao* permissao,
                                       CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LePermissaoUsuario), permissao, erro,
                     [&](Velmo* s, auto* d) { return s->LePermissaoUsuario(usuario, d); });
}

int CQHAcessoLocal::ExisteVendedor(const std::string& codigo, CQHDadosVendedor* vendedor,
                                   CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteVendedor), vendedor, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteVendedor(codigo, d); });
}

int CQHAcessoLocal::LeVendedor(uint32_t numero, CQHDadosVendedor* vendedor, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeVendedor), vendedor, erro,
                     [&](Velmo* s, auto* d) { return s->LeVendedor(numero, d); });
}

int CQHAcessoLocal::BuscaVendedores(const _REG_QH_FILTRO_VENDEDORPS& filtro,
                                    T_Lista<CQHDadosVendedor>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaVendedores), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaVendedores(filtro, l); });
}

int CQHAcessoLocal::ExisteCliente(const std::string& codigo, CQHDadosCliente* cliente,
                                  CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteCliente), cliente, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteCliente(codigo, d); });
}

int CQHAcessoLocal::LeCliente(uint32_t numero, CQHDadosCliente* cliente, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeCliente), cliente, erro,
                     [&](Velmo* s, auto* d) { return s->LeCliente(numero, d); });
}

int CQHAcessoLocal::BuscaClientes(const _REG_QH_FILTRO_CLIENTEPS& filtro,
                                  T_Lista<CQHDadosCliente>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaClientes), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaClientes(filtro, l); });
}

// tipoCodigo and detalhe are both uint8_t, and the server takes them at opposite ends of its
// argument list, tipoCodigo first and detalhe last. Exchanged by mistake they would still compile.
int CQHAcessoLocal::ExisteTabelaPreco(uint8_t tipoCodigo, const std::string& codigo,
                                      CQHDadosTabelaPreco* tabela, uint8_t detalhe,
                                      CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteTabelaPreco), tabela, erro, [&](Velmo* s, auto* d) {
        return s->ExisteTabelaPreco(tipoCodigo, codigo, d, detalhe);
    });
}

int CQHAcessoLocal::LeTabelaPreco(uint32_t numero, CQHDadosTabelaPreco* tabela, uint8_t detalhe,
                                  CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeTabelaPreco), tabela, erro,
                     [&](Velmo* s, auto* d) { return s->LeTabelaPreco(numero, d, detalhe); });
}

int CQHAcessoLocal::BuscaTabelasPreco(const _REG_QH_FILTRO_TABELA_PRECOPS& filtro,
                                      T_Lista<CQHDadosTabelaPreco>* lista, uint8_t detalhe,
                                      CQHDadosErro* erro) {
    return Lista<Velmo>(
        QH_CODIGO_FALHA(BuscaTabelasPreco), EPadraoLocal::Lista, lista, erro,
        [&](Velmo* s, auto* l) { return s->BuscaTabelasPreco(filtro, l, detalhe); });
}

// Filial, product and price table are three uint32_t in a row, so a swapped pair compiles and asks
// for another price. Keep the order the same here, in the lambda and in the callers. The trailing
// null is fixed here; a caller cannot supply that argument.
int CQHAcessoLocal::GetPrecoUnitarioVenda(uint32_t filial, uint32_t produto, uint32_t tabelaPreco,
                                          CQHDadosTabelaPrecoValor* valor, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(GetPrecoUnitarioVenda), valor, erro, [&](Velmo* s, auto* d) {
        return s->GetPrecoUnitarioVenda(filial, produto, tabelaPreco, d, nullptr);
    });
}

// detalhe has 16 bits for products, against 8 for price tables, payment conditions and printers.
// Narrowing it on the way would lose the upper bits: 0x0100 would arrive as 0.
int CQHAcessoLocal::ExisteProdutoServico(uint8_t tipoCodigo, const std::string& codigo,
                                         CQHDadosProdutoServico* produto, uint16_t detalhe,
                                         CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteProdutoServico), produto, erro, [&](Velmo* s, auto* d) {
        return s->ExisteProdutoServico(tipoCodigo, codigo, d, detalhe, nullptr);
    });
}

int CQHAcessoLocal::LeProdutoServico(uint32_t numero, CQHDadosProdutoServico* produto,
                                     uint16_t detalhe, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeProdutoServico), produto, erro, [&](Velmo* s, auto* d) {
        return s->LeProdutoServico(numero, d, detalhe, nullptr);
    });
}

int CQHAcessoLocal::BuscaProdutoServico(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                        T_Lista<CQHDadosProdutoServico>* lista, uint16_t detalhe,
                                        CQHDadosErro* erro) {
    return Lista<Velmo>(
        QH_CODIGO_FALHA(BuscaProdutoServico), EPadraoLocal::Lista, lista, erro,
        [&](Velmo* s, auto* l) { return s->BuscaProdutoServico(filtro, l, detalhe); });
}

// Answers record numbers for the same filter type that BuscaProdutoServico turns into full
// records. The order matters: empty the list, clear the error, get the server, call, copy, free,
// report.
int CQHAcessoLocal::BuscaPonteirosProdutoServico(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                                 T_Lista<uint32_t>* numeros, CQHDadosErro* erro) {
    // A list of record numbers: the list pattern over plain values.
    numeros->RemoveTodos();
    // Cleared before the server is fetched, because a failed fetch leaves its own error here;
    // clearing later would erase it.
    acessolocal::LimpaErro(erro);
    Velmo* servidor = Servidor<Velmo>(erro);
    if (servidor == nullptr) return 0;
    // Starts as a null list with count 0, so the test and the release below have defined values to
    // work on when the call fails without filling it.
    _REG_QH_PONTEIROSPS ponteiros = acessolocal::Zerado<_REG_QH_PONTEIROSPS>();
    const long status = servidor->BuscaPonteirosProdutoServico(filtro, &ponteiros);
    // A failed call, a null list and a count of 0 each leave numeros empty, as RemoveTodos made
    // it. A search that finds nothing is still a success.
    if (status >= 0 && ponteiros.Lista != nullptr && ponteiros.Quantidade > 0) {
        numeros->CopiarDe(ponteiros.Lista, ponteiros.Quantidade);
    }
    // Has to stay below the copy, which reads from this list. It also runs after a failure, so a
    // list allocated before the error is released as well.
    LiberaLista(&ponteiros);
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(BuscaPonteirosProdutoServico));
}

int CQHAcessoLocal::ExisteFormaPagto(const std::string& codigo, CQHDadosFormaPagto* forma,
                                     CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteFormaPagto), forma, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteFormaPagto(codigo, d); });
}

int CQHAcessoLocal::LeFormaPagto(uint32_t numero, CQHDadosFormaPagto* forma, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeFormaPagto), forma, erro,
                     [&](Velmo* s, auto* d) { return s->LeFormaPagto(numero, d); });
}

int CQHAcessoLocal::BuscaFormasPagto(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                                     T_Lista<CQHDadosFormaPagto>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaFormasPagto), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaFormasPagto(filtro, l); });
}

int CQHAcessoLocal::ExisteCondicaoPagto(const std::string& codigo, CQHDadosCondicaoPagto* condicao,
                                        uint8_t detalhe, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteCondicaoPagto), condicao, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteCondicaoPagto(codigo, d, detalhe); });
}

// numero and detalhe are both integers, so the compiler would accept one for the other; a number
// such as 300 would be cut to 44 in the 8-bit detalhe.
int CQHAcessoLocal::LeCondicaoPagto(uint32_t numero, CQHDadosCondicaoPagto* condicao,
                                    uint8_t detalhe, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeCondicaoPagto), condicao, erro,
                     [&](Velmo* s, auto* d) { return s->LeCondicaoPagto(numero, d, detalhe); });
}

int CQHAcessoLocal::BuscaCondicaoPagto(const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                                       T_Lista<CQHDadosCondicaoPagto>* lista, uint8_t detalhe,
                                       CQHDadosErro* erro) {
    return Lista<Velmo>(
        QH_CODIGO_FALHA(BuscaCondicaoPagto), EPadraoLocal::Lista, lista, erro,
        [&](Velmo* s, auto* l) { return s->BuscaCondicaoPagto(filtro, l, detalhe); });
}

// An empty list after an answer of 1 means that nothing matched; after 0 it means that the search
// failed. The caller has to look at the answer before reading the count.
int CQHAcessoLocal::BuscaSaldoEstoque(const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro,
                                      T_Lista<CQHDadosSaldoEstoque>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaSaldoEstoque), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaSaldoEstoque(filtro, l); });
}

// A PonteiroFilial preset to 9 is still 9 after a failed read. A filled record is therefore no
// sign of success, and the caller has to look at the answer.
int CQHAcessoLocal::LeCtrlEstoque(uint32_t numero, CQHDadosCtrlEstoque* controle,
                                  CQHDadosErro* erro) {
    // The output is not cleared before the call: only a success replaces it.
    return Le<Velmo>(
        QH_CODIGO_FALHA(LeCtrlEstoque), controle, erro,
        [&](Velmo* s, auto* d) { return s->LeCtrlEstoque(numero, d); }, kNaoLimpaSaida);
}

// Uses the clearing default, in contrast to LeCtrlEstoque: decimal places preset to 3 come back as
// 0 when the read fails.
int CQHAcessoLocal::LeUnidadeMedida(uint32_t numero, CQHDadosUnidadeMedida* unidade,
                                    CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeUnidadeMedida), unidade, erro,
                     [&](Velmo* s, auto* d) { return s->LeUnidadeMedida(numero, d); });
}

int CQHAcessoLocal::LeEmissorECF(uint32_t numero, CQHDadosEmissorECF* emissor, uint8_t detalhe,
                                 CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeEmissorECF), emissor, erro,
                     [&](Velmo* s, auto* d) { return s->LeEmissorECF(numero, d, detalhe); });
}

int CQHAcessoLocal::LeEmissorECFFromSerial(const std::string& numeroSerie,
                                           CQHDadosEmissorECF* emissor, uint8_t detalhe,
                                           CQHDadosErro* erro) {
    return Le<Velmo>(
        QH_CODIGO_FALHA(LeEmissorECFFromSerial), emissor, erro,
        [&](Velmo* s, auto* d) { return s->LeEmissorECFFromSerial(numeroSerie, d, detalhe); });
}

// Hands the caller the server's raw list and not a T_Lista, so the caller releases it with
// LiberaLista. Two failure codes are possible: 1152 when the server object cannot be had, 1157
// when the search itself fails.
int CQHAcessoLocal::BuscaPonteirosEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                             _REG_QH_PONTEIROSPS* ponteiros, CQHDadosErro* erro) {
    // Wipes the pointer as well as the count, so a list from an earlier search has to be released
    // before the call, or its address is lost.
    std::memset(static_cast<void*>(ponteiros), 0, sizeof *ponteiros);
    return Chama<Velmo>(QH_CODIGO_FALHA(BuscaPonteirosEmissorECF), erro,
                        [&](Velmo* s) { return s->BuscaPonteirosEmissorECF(filtro, ponteiros); });
}

// The count goes to the pattern as well as to the server, since the pattern answers a count of 0
// itself; numeros may then be null. For another count numeros must hold at least that many
// numbers.
int CQHAcessoLocal::LePonteirosEmissorECF(uint32_t quantidade, const uint32_t* numeros,
                                          T_Lista<CQHDadosEmissorECF>* lista, uint8_t detalhe,
                                          CQHDadosErro* erro) {
    // The object is fetched before a count of 0 answers.
    return LePonteiros<Velmo>(QH_CODIGO_FALHA(LePonteirosEmissorECF), quantidade, lista, erro,
                              [&](Velmo* s, auto* emissores) {
                                  return s->LePonteirosEmissorECF(quantidade, numeros, emissores,
                                                                  detalhe);
                              });
}

int CQHAcessoLocal::BuscaEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                    T_Lista<CQHDadosEmissorECF>* lista, uint8_t detalhe,
                                    CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaEmissorECF), EPadraoLocal::Lista, lista, erro,
                        [&](Velmo* s, auto* l) { return s->BuscaEmissorECF(filtro, l, detalhe); });
}

// informacao goes to the server as it is, through a non-const pointer, so the call may change it.
// emissor passes through the pattern's conversion, and an answer of 0 can still come with printer
// data.
int CQHAcessoLocal::AtualizaEmissorECF(_REG_QH_INFO_EMISSOR_ECFPS* informacao,
                                       CQHDadosEmissorECF* emissor, CQHDadosErro* erro) {
    // The printer record comes back also when the update failed.
    return Le<Velmo>(
        QH_CODIGO_FALHA(AtualizaEmissorECF), emissor, erro,
        [&](Velmo* s, auto* d) { return s->AtualizaEmissorECF(informacao, d); }, kConverteNaFalha);
}

int CQHAcessoLocal::ExisteMensagem(const std::string& codigo, CQHDadosMensagem* mensagem,
                                   CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(ExisteMensagem), mensagem, erro,
                     [&](Velmo* s, auto* d) { return s->ExisteMensagem(codigo, d); });
}

int CQHAcessoLocal::LeMensagem(uint32_t numero, CQHDadosMensagem* mensagem, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeMensagem), mensagem, erro,
                     [&](Velmo* s, auto* d) { return s->LeMensagem(numero, d); });
}

// Takes no filter, so the lambda captures nothing and the server alone decides what is listed.
int CQHAcessoLocal::BuscaMensagem(T_Lista<CQHDadosMensagem>* lista, CQHDadosErro* erro) {
    return Lista<Velmo>(QH_CODIGO_FALHA(BuscaMensagem), EPadraoLocal::Lista, lista, erro,
                        [](Velmo* s, auto* l) { return s->BuscaMensagem(l); });
}

// No key is passed, hence the empty capture; the server knows which configuration record to read.
int CQHAcessoLocal::LeConfiguracoes(CQHDadosConfiguracoes* configuracoes, CQHDadosErro* erro) {
    return Le<Velmo>(QH_CODIGO_FALHA(LeConfiguracoes), configuracoes, erro,
                     [](Velmo* s, auto* d) { return s->LeConfiguracoes(d); });
}
