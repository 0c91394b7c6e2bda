/*
 * Exercises the release routines on records filled with nested arrays and texts. The builder
 * functions make one populated record of a kind, Lista repeats it, and ConfereLista flattens the
 * list, checks that it reads back equal, then releases it twice. ConfereUm follows the same path
 * for one struct without a list header. The remaining tests cover empty and null lists, headers
 * over plain numbers and T_Lista itself.
 */
#include "vbnucleo/acesso/LiberaListas.h"

#include <gtest/gtest.h>

#include <typeinfo>

// Leaks and double frees show under the address sanitizer build; these tests
// also check that each routine zeroes what it freed and may run twice.
namespace {

// Checks the state a list header must have after release: count 0 and a null array.
template <class E>
void ConfereZerada(const REG_QH_LISTA<E>& lista) {
    // The header is packed, so its 8-byte pointer sits at offset 4 and is misaligned. EXPECT_EQ
    // binds its arguments by reference, so the fields are first copied into aligned locals.
    const uint32_t quantidade = lista.Quantidade;
    const E* array = lista.Lista;
    EXPECT_EQ(quantidade, 0u);
    EXPECT_EQ(array, nullptr);
}

// Flattens the records as a server answer, checks the copy, releases twice.
template <class R>
void ConfereLista(const T_Lista<R>& registros, void (*libera)(REG_QH_LISTA<typename R::Dados>*)) {
    // Locals receive the results because CopiarPara writes through pointers, and the address of a
    // packed field might be misaligned.
    uint32_t quantidade = 0;
    typename R::Dados* array = nullptr;
    registros.CopiarPara(&quantidade, &array);
    REG_QH_LISTA<typename R::Dados> lista;
    lista.Quantidade = quantidade;
    lista.Lista = array;

    T_Lista<R> copia;
    // Reading back must come before the release: once libera has run, the local array pointer
    // dangles even though the header was cleared.
    copia.CopiarDe(array, quantidade);
    EXPECT_TRUE(T_Lista<R>::Igual(&copia, &registros)) << typeid(R).name();

    libera(&lista);
    ConfereZerada(lista);
    // This call relies on the header cleared by the first one; a routine that left the old pointer
    // there would free the same memory twice.
    libera(&lista);
    ConfereZerada(lista);
}

// Two elements by default, so a release that stopped after the first would leave memory behind for
// the sanitizer to report.
template <class R>
T_Lista<R> Lista(const R& registro, int vezes = 2) {
    T_Lista<R> lista;
    for (int i = 0; i < vezes; ++i) lista.Adiciona(registro);
    return lista;
}

// Nests lots inside items, and cheques, TEF data and instalment indexes inside a payment form
// inside a payment. Each item holds two lots and goes in twice, so a list of two coupons must
// release 2 x 2 x 2 = 8 lots.
CQHDadosCupom CupomCompleto() {
    CQHDadosCupomItem item;
    item.SetComplemento("COMPLEMENTO");
    item.AdicionaLote(CQHDadosCupomItemLote());
    item.AdicionaLote(CQHDadosCupomItemLote());

    CQHDadosCupomCheque cheque;
    cheque.SetMensagem("CHEQUE");
    cheque.SetNomeTitular("TITULAR");
    cheque.SetNomeFavorecido("FAVORECIDO");
    CQHDadosCupomTEF tef;
    CQHDadosCupomFormaPagamento forma;
    forma.AdicionaDadosCheque(cheque);
    forma.AdicionaDadosTEF(tef);
    forma.AdicionaIndiceParcela(CQHDadosCupomIndiceParcelaPagto());
    CQHDadosCupomPagamento pagamento;
    pagamento.AdicionaFormaPagamento(forma);
    pagamento.AdicionaParcela(CQHDadosCupomParcela());

    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("CLIENTE");
    cliente.SetMunicipioCliente("CIDADE");

    CQHDadosCupom cupom;
    cupom.SetMensagem("OBRIGADO");
    cupom.AdicionaItem(item);
    cupom.AdicionaItem(item);
    cupom.AdicionaPagamento(pagamento);
    cupom.AdicionaCliente(cliente);
    cupom.AdicionaNotaFiscal(CQHDadosCupomNotaFiscal());
    cupom.AdicionaItemEspelho(CQHDadosCupomEspelho());
    return cupom;
}

// Puts one element into each of nine nested arrays, so a release that skipped one of them would
// leak. PIS and COFINS share an element type but are added separately.
CQHDadosProdutoServico ProdutoCompleto() {
    CQHDadosProdutoServico produto;
    produto.SetNomeProdutoServico("PRODUTO COM NOME LONGO");
    produto.AdicionaICMS(CQHDadosProdutoServicoICMS());
    produto.AdicionaISS(CQHDadosProdutoServicoISS());
    produto.AdicionaIPI(CQHDadosProdutoServicoIPI());
    produto.AdicionaPIS(CQHDadosProdutoServicoPisCofins());
    produto.AdicionaCOFINS(CQHDadosProdutoServicoPisCofins());
    produto.AdicionaComposicao(CQHDadosProdutoServicoComposicao());
    produto.AdicionaInfoFiscal(CQHDadosProdutoServicoInfoFiscal());
    produto.AdicionaInfoExtra(CQHDadosProdutoServicoInfoExtra());
    produto.AdicionaCodigo(CQHDadosProdutoServicoCodigo());
    return produto;
}

// Holds three lots at two depths: one directly on the item and one in each of the two
// compositions.
CQHDadosPVDAVItem ItemPVDAVCompleto() {
    CQHDadosPVDAVItemComposicao composicao;
    composicao.AdicionaLote(CQHDadosPVDAVItemLote());
    CQHDadosPVDAVItem item;
    item.SetComplemento("ITEM");
    item.AdicionaLote(CQHDadosPVDAVItemLote());
    item.AdicionaComposicao(composicao);
    item.AdicionaComposicao(composicao);
    return item;
}

// Reuses the full item, so the release must go from document to item to composition to lot.
CQHDadosPVDAV PVDAVCompleto() {
    CQHDadosPVDAV documento;
    documento.SetMensagem("MENSAGEM");
    documento.SetTitulo("TITULO");
    documento.AdicionaItem(ItemPVDAVCompleto());
    documento.AdicionaParcela(CQHDadosPVDAVParcela());
    documento.AdicionaLog(CQHDadosPVDAVLog());
    documento.AdicionaInfoOS(CQHDadosPVDAVInfoOS());
    return documento;
}

// The three totalizer calls take the same element type, so mixing up their arrays would still
// compile; only the comparison after the copy can show it.
CQHDadosMapaResumo MapaCompleto() {
    CQHDadosMapaResumo mapa;
    mapa.AdicionaTotalizadorICMS(CQHDadosMapaResumoTotalizador());
    mapa.AdicionaTotalizadorISSQN(CQHDadosMapaResumoTotalizador());
    mapa.AdicionaTotalizadorNF(CQHDadosMapaResumoTotalizador());
    mapa.AdicionaContador(CQHDadosMapaResumoContador());
    return mapa;
}

// ConfereLista deduces the record class from its first argument, and the routine must accept that
// class's struct list. Pairing a record with a routine for another struct type therefore fails to
// compile.
TEST(LiberaListas, ListsOfRecordsWithNestedArrays) {
    CQHDadosUsuario usuario;
    usuario.AdicionaFilialAtiva(CQHDadosUsuarioFilial());
    ConfereLista(Lista(usuario), LiberaListaUsuario);

    CQHDadosTabelaPreco tabela;
    tabela.AdicionaItem(CQHDadosTabelaPrecoItem());
    ConfereLista(Lista(tabela), LiberaListaTabelaPreco);

    ConfereLista(Lista(ProdutoCompleto()), LiberaListaProdutoServico);

    CQHDadosCondicaoPagto condicao;
    condicao.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
    ConfereLista(Lista(condicao), LiberaListaCondicaoPagto);

    CQHDadosEmissorECF emissor;
    emissor.AdicionaAliquota(CQHDadosEmissorECFAliquota());
    ConfereLista(Lista(emissor), LiberaListaEmissorECF);

    ConfereLista(Lista(CupomCompleto()), LiberaListaCupomFiscal);
    ConfereLista(Lista(MapaCompleto()), LiberaListaMapaResumo);

    CQHDadosTrocaOperador troca;
    troca.AdicionaFormaPagto(CQHDadosTrocaOperadorPagto());
    ConfereLista(Lista(troca), LiberaListaTrocaOperador);

    CQHDadosTipoMensagem mensagem;
    mensagem.SetMensagem("E arquivo com registro invalido");
    ConfereLista(Lista(mensagem), LiberaListaTipoMensagem);

    ConfereLista(Lista(PVDAVCompleto()), LiberaListaPVDAV);

    CQHDadosNotaFiscal nota;
    nota.AdicionaItem(CQHDadosNotaFiscalItem());
    nota.AdicionaFatura(CQHDadosNotaFiscalFatura());
    nota.AdicionaMensagemNFe(CQHDadosNotaFiscalMensagemNFe());
    // A single byte is enough to make this nested array non-empty.
    nota.AdicionaBytesDANFE(0x25);
    ConfereLista(Lista(nota), LiberaListaNotaFiscal);

    CQHDadosEquipamento equipamento;
    equipamento.SetDescricao("BALANCA");
    ConfereLista(Lista(equipamento), LiberaListaEquipamento);

    CQHDadosMarcaModelo marca;
    marca.SetCodigo("M1");
    marca.SetDescricao("MARCA");
    ConfereLista(Lista(marca), LiberaListaMarcaModelo);

    CQHDadosExportacao exportacao;
    exportacao.AdicionaCampo(CQHDadosExportacaoCampo());
    exportacao.AdicionaCategoria(CQHDadosExportacaoCategoria());
    ConfereLista(Lista(exportacao), LiberaListaExportacao);
}

// The braces give count 0 and a null array, the same state a release leaves behind. The null
// header takes the early return.
TEST(LiberaListas, EmptyListReleasesWithoutEffect) {
    REG_QH_LISTA<_REG_QH_CUPOMPS> lista{};
    LiberaListaCupomFiscal(&lista);
    ConfereZerada(lista);
    LiberaListaCupomFiscal(nullptr);
}

// A struct filled by CopiarPara before a call, released with the heap flag.
template <class R>
void ConfereUm(const R& registro, void (*libera)(typename R::Dados*, bool)) {
    typename R::Dados dados{};
    registro.CopiarPara(&dados);
    R copia;
    copia.CopiarDe(&dados);
    EXPECT_TRUE(copia == registro) << typeid(R).name();
    // The struct lives on the stack, so even with the flag true the routine must free only what it
    // points to.
    libera(&dados, true);
    libera(&dados, true);
}

TEST(LiberaListas, SingleStructsWithNestedArrays) {
    ConfereUm(CupomCompleto(), LiberaCupomFiscal);
    // The temporary coupon lives until the end of the full expression, so its payment stays valid
    // for the whole call even if it is returned by reference.
    ConfereUm(CupomCompleto().GetPagamento(0), LiberaCupomPagamento);
    ConfereUm(ProdutoCompleto(), LiberaProdutoServico);
    ConfereUm(PVDAVCompleto(), LiberaPVDAV);
    ConfereUm(ItemPVDAVCompleto(), LiberaPVDAVItem);
    ConfereUm(MapaCompleto(), LiberaMapaResumo);

    // LiberaMarcaModelo has no heap flag and so does not fit ConfereUm's function pointer; its two
    // releases are written out here.
    CQHDadosMarcaModelo marca;
    marca.SetCodigo("M1");
    marca.SetDescricao("MARCA");
    _REG_QH_MARCA_MODELOPS dados{};
    marca.CopiarPara(&dados);
    LiberaMarcaModelo(&dados);
    LiberaMarcaModelo(&dados);
}

TEST(LiberaListas, ListsOfNumbersAndKeys) {
    _REG_QH_LISTA_NUMEROS_SEQUENCIAIS numeros{};
    numeros.Quantidade = 3;
    // Array new is required, because LiberaLista frees with delete[].
    numeros.Lista = new int64_t[3]{1, 2, 3};
    LiberaListaNumerosSequenciais(&numeros);
    LiberaListaNumerosSequenciais(&numeros);
    const int64_t* array = numeros.Lista;
    EXPECT_EQ(array, nullptr);

    _REG_QH_PONTEIROSPS ponteiros{};
    ponteiros.Quantidade = 2;
    ponteiros.Lista = new uint32_t[2]{7, 9};
    LiberaLista(&ponteiros);
    LiberaLista(&ponteiros);
    const uint32_t quantidade = ponteiros.Quantidade;
    EXPECT_EQ(quantidade, 0u);

    // This header is a REG_QH_LISTA, unlike the two above, so the other LiberaLista overload is
    // chosen. Its elements hold only numbers, so deleting the array suffices.
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    posicoes.Quantidade = 1;
    posicoes.Lista = new _REG_QH_POSICAO_CUPOMPS[1]{};
    LiberaLista(&posicoes);
    ConfereZerada(posicoes);
}

TEST(LiberaListas, PositionListIsEmptied) {
    T_Lista<_REG_QH_POSICAO_CUPOMPS> posicoes;
    posicoes.Dimensiona(3);
    LimpaListaPosicaoCupom(&posicoes);
    // Capacity is checked as well as count, because resetting the count alone would keep the
    // storage allocated.
    EXPECT_EQ(posicoes.GetQuantidade(), 0);
    EXPECT_EQ(posicoes.GetCapacidade(), 0);
}

}  // namespace
