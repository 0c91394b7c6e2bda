// The EFD generator's reads of the period, their emptying block by block,
// the lookups that register participants, products and units for block 0,
// and the totaliser rules of the ECF registers.
#include <cstdio>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

// Needs DadosFilial already filled, because its pointer chooses the branch whose Ato COTEPE data
// is read. The record is emptied before the read, so values of an earlier generation cannot remain
// in it. The layouts are prepared under internal ids, not register names: 101 stands for register
// 0000.
bool CQHGeradorArquivoCotepe0908::BuscarDadosBloco0() {
    for (uint16_t r : {101, 201, 301, 401, 501, 601, 701, 801, 901, 1001, 1101}) {
        PreencheLeiaute(&L(r), r);
    }
    DadosAtoCotepe.Limpar();
    return Confere(
        GetConexoes()->GetDadosAtoCotepe(DadosFilial.GetPonteiroFilial(), &DadosAtoCotepe),
        OperacaoAcesso_GetDadosAtoCotepe);
}

// Runs three searches in a row, invoices, coupons and map summaries, and stops at the first one
// Confere refuses, so the later lists are then not refreshed. Each list is emptied just before its
// own search, which keeps a repeated run from adding to old results.
bool CQHGeradorArquivoCotepe0908::BuscarDadosBlocoC() {
    for (uint16_t r : {1201, 1301, 1401, 1501, 1551, 1601, 1701, 1801, 1901, 1931, 1951,
                       1961, 2001, 2101, 2201, 2301, 2401, 2501, 2601, 2701, 2801, 2901}) {
        PreencheLeiaute(&L(r), r);
    }
    CQHBufferDados* conexao = GetConexoes();
    _REG_QH_FILTRO_NOTA_FISCALPS notas{};
    notas.PonteiroFilial = DadosFilial.GetPonteiroFilial();
    notas.DataInicial = DataInicial;
    notas.DataFinal = DataFinal;
    ListaNotasFiscais.RemoveTodos();
    if (!Confere(conexao->BuscaListaNotaFiscal(&notas, &ListaNotasFiscais),
                 OperacaoAcesso_BuscaListaNotaFiscal)) {
        return false;
    }
    // Both period bounds go to the movement date. Fields not set here stay zero through the
    // braces, so a new filter field starts as zero until it is given a value.
    _REG_QH_FILTRO_CUPOMPS cupons{};
    cupons.DataMovimentacaoInicial = DataInicial;
    cupons.DataMovimentacaoFinal = DataFinal;
    cupons.PonteiroFilial = DadosFilial.GetPonteiroFilial();
    // The positions of an earlier search are released before the list is filled again.
    LiberaPosicoesCupons();
    if (!Confere(conexao->BuscaPonteirosCupomFiscal(cupons, &PosicoesCupons),
                 OperacaoAcesso_BuscaPonteirosCupomFiscal)) {
        return false;
    }
    _REG_QH_FILTRO_MAPA_RESUMOPS mapas{};
    mapas.PonteiroFilial = DadosFilial.GetPonteiroFilial();
    mapas.DataInicial = DataInicial;
    mapas.DataFinal = DataFinal;
    ListaMapasResumo.RemoveTodos();
    return Confere(conexao->BuscaMapaResumo(mapas, &ListaMapasResumo),
                   OperacaoAcesso_BuscaMapaResumo);
}

// The stock balance is asked for one day, DataFinal, and not for a range: DataInicial plays no
// part in the inventory.
bool CQHGeradorArquivoCotepe0908::BuscarDadosBlocoH() {
    for (uint16_t r : {3601, 3701, 3801, 3901}) PreencheLeiaute(&L(r), r);
    ListaInventario.RemoveTodos();
    return Confere(GetConexoes()->BuscaSaldoEstoquePeriodo(DadosFilial.GetPonteiroFilial(),
                                                           DataFinal, &ListaInventario),
                   OperacaoAcesso_BuscaSaldoEstoquePeriodo);
}

// Prepares layouts and reads nothing, so it cannot report a failure. The same holds for blocks E,
// G and 1 below.
bool CQHGeradorArquivoCotepe0908::BuscarDadosBlocoD() {
    for (uint16_t r : {3001, 3101}) PreencheLeiaute(&L(r), r);
    return true;
}

bool CQHGeradorArquivoCotepe0908::BuscarDadosBlocoE() {
    for (uint16_t r : {3201, 3231, 3251, 3281, 3301}) PreencheLeiaute(&L(r), r);
    return true;
}

bool CQHGeradorArquivoCotepe0908::BuscarDadosBlocoG() {
    for (uint16_t r : {3401, 3501}) PreencheLeiaute(&L(r), r);
    return true;
}

bool CQHGeradorArquivoCotepe0908::BuscarDadosBloco1() {
    for (uint16_t r : {4001, 4101, 4171, 4201}) PreencheLeiaute(&L(r), r);
    return true;
}

// Besides the layouts, this forgets the participants, products, units and natures gathered so far.
// The Get methods below fill four of these maps as they look records up, so emptying them before
// block 0 has used them would lose its entries.
bool CQHGeradorArquivoCotepe0908::LimparDadosBloco0() {
    LimpaLeiautes({201, 301, 401, 501, 601, 701, 801, 901, 1001, 1101});
    MapaFornecedores.RemoveAll();
    MapaClientes.RemoveAll();
    MapaProdutos.RemoveAll();
    MapaUnidades.RemoveAll();
    MapaNaturezas.RemoveAll();
    return true;
}

// The id list repeats the one in BuscarDadosBlocoC. A register added to one has to be added to the
// other, or its layout would be prepared without being emptied here.
bool CQHGeradorArquivoCotepe0908::LimparDadosBlocoC() {
    LimpaLeiautes({1201, 1301, 1401, 1501, 1551, 1601, 1701, 1801, 1901, 1931, 1951,
                   1961, 2001, 2101, 2201, 2301, 2401, 2501, 2601, 2701, 2801, 2901});
    ListaNotasFiscais.RemoveTodos();
    ListaMapasResumo.RemoveTodos();
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBlocoD() {
    LimpaLeiautes({3001, 3101});
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBlocoE() {
    LimpaLeiautes({3201, 3231, 3251, 3281, 3301});
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBlocoG() {
    LimpaLeiautes({3401, 3501});
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBlocoH() {
    LimpaLeiautes({3601, 3701, 3801, 3901});
    ListaInventario.RemoveTodos();
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBloco1() {
    LimpaLeiautes({4001, 4101, 4171, 4201});
    return true;
}

// Number 0 means no supplier: the answer is true and *fornecedor is left as the caller passed it.
// Otherwise the map answers first, and a record read from the base is kept there, so a second call
// for the same number makes no new read. A negative status registers nothing.
bool CQHGeradorArquivoCotepe0908::GetFornecedor(uint32_t numero, CQHDadosCliente* fornecedor) {
    if (numero == 0) return true;
    if (MapaFornecedores.Lookup(numero, *fornecedor)) return true;
    if (GetConexoes()->GetFornecedor(numero, fornecedor) < 0) return false;
    MapaFornecedores.SetAt(numero, *fornecedor);
    return true;
}

// With registra false a client read from the base is handed back without entering MapaClientes, so
// the next call reads it again. A client already in the map is returned from there whatever
// registra says. Number 0 succeeds and leaves *cliente untouched.
bool CQHGeradorArquivoCotepe0908::GetCliente(uint32_t numero, CQHDadosCliente* cliente,
                                             bool registra) {
    if (numero == 0) return true;
    if (MapaClientes.Lookup(numero, *cliente)) return true;
    if (GetConexoes()->LeCliente(numero, cliente) < 0) return false;
    if (registra) MapaClientes.SetAt(numero, *cliente);
    return true;
}

// Unlike its neighbours, this does not consult the map first: the product is read on each call.
// The key is the pointer held in the record that came back, not numero, so reading the same
// product twice replaces its entry instead of adding one.
bool CQHGeradorArquivoCotepe0908::GetProdutoServico(uint32_t numero,
                                                    CQHDadosProdutoServico* produto) {
    if (GetConexoes()->LeBufferProdutoServico(numero, produto, 65535) < 0) return false;
    MapaProdutos.SetAt(produto->GetPonteiroProdutoServico(), *produto);
    return true;
}

// There is no shortcut for 0 here: a zero number goes through the map and the read like any other,
// and a failed read gives false.
bool CQHGeradorArquivoCotepe0908::GetUnidadeMedida(uint32_t numero,
                                                   CQHDadosUnidadeMedida* unidade) {
    if (MapaUnidades.Lookup(numero, *unidade)) return true;
    if (GetConexoes()->LeUnidadeMedida(numero, unidade) < 0) return false;
    MapaUnidades.SetAt(numero, *unidade);
    return true;
}

// Kinds 6 and 13 build their code from sequence, letter and rate. Sequence 3 with a stored rate of
// 75000 (7.5000 percent) gives 750 after the division, hence "03T0750" for kind 6.
std::string CQHGeradorArquivoCotepe0908::GetCodigoTotalizador(
    const CQHDadosMapaResumoTotalizador& totalizador) {
    const unsigned sequencia = totalizador.GetSequencia();
    // The rate in hundredths of a percent, finer fractions dropped.
    const auto taxa = static_cast<long long>(totalizador.GetAliquota().int64 / 100);
    char texto[32];
    // Kinds 7 to 9 and 14 to 16 append the sequence without padding, as in "I1"; the remaining
    // named kinds ignore it. An unlisted kind, such as 1, gives an empty string, which callers
    // must expect.
    switch (totalizador.GetTipo()) {
        case 2:
            return "OPNF";
        case 3:
            return "DO";
        case 4:
            return "AO";
        case 5:
            return "Can-O";
        case 6:
            // The widths are minimums, so larger numbers print in full: sequence 100 takes three
            // digits. The longest possible text, 10 digits, the letter, a sign and 17 digits,
            // still fits in the buffer.
            std::snprintf(texto, sizeof texto, "%02uT%04lld", sequencia, taxa);
            return texto;
        case 7:
            return "I" + std::to_string(sequencia);
        case 8:
            return "N" + std::to_string(sequencia);
        case 9:
            return "F" + std::to_string(sequencia);
        case 10:
            return "DT";
        case 11:
            return "AT";
        case 12:
            return "Can-T";
        case 13:
            std::snprintf(texto, sizeof texto, "%02uS%04lld", sequencia, taxa);
            return texto;
        case 14:
            return "IS" + std::to_string(sequencia);
        case 15:
            return "NS" + std::to_string(sequencia);
        case 16:
            return "FS" + std::to_string(sequencia);
        case 17:
            return "DS";
        case 18:
            return "AS";
        case 19:
            return "Can-S";
        default:
            return {};
    }
}

// The fixed totalisers take sequence 1, as in the PAF-ECF files.
void CQHGeradorArquivoCotepe0908::AdicionaTotalizador(T_Lista<CQHDadosMapaResumoTotalizador>& lista,
                                                      CURRENCY valor, uint8_t tipo) {
    // The rate is not set, since the codes of the kinds passed here do not use it. A zero value is
    // added like any other.
    CQHDadosMapaResumoTotalizador totalizador;
    totalizador.SetValor(valor);
    totalizador.SetTipo(tipo);
    totalizador.SetSequencia(1);
    lista.Adiciona(totalizador);
}

// Rebuilds the list from nothing: twelve fixed totalisers in this exact order, then the ICMS
// rates, then the ISSQN rates. Positions 0 to 11 are therefore the same for any map, and the first
// rate, if there is one, stands at 12. Reordering these calls moves the positions the tests rely
// on.
void CQHGeradorArquivoCotepe0908::GetTotalizadoresPernitentes(
    T_Lista<CQHDadosMapaResumoTotalizador>& lista, const CQHDadosMapaResumo& mapa) {
    lista.RemoveTodos();
    AdicionaTotalizador(lista, mapa.GetTotalizadorSubstituicaoICMS(), 9);
    AdicionaTotalizador(lista, mapa.GetTotalizadorIsencaoICMS(), 7);
    AdicionaTotalizador(lista, mapa.GetTotalizadorNaoIncidenciaICMS(), 8);
    AdicionaTotalizador(lista, mapa.GetTotalizadorSubstituicaoISSQN(), 16);
    AdicionaTotalizador(lista, mapa.GetTotalizadorIsencaoISSQN(), 14);
    AdicionaTotalizador(lista, mapa.GetTotalizadorNaoIncidenciaISSQN(), 15);
    AdicionaTotalizador(lista, mapa.GetTotalizadorDescontoICMS(), 10);
    AdicionaTotalizador(lista, mapa.GetTotalizadorDescontoISSQN(), 17);
    AdicionaTotalizador(lista, mapa.GetTotalizadorAcrescimoICMS(), 11);
    AdicionaTotalizador(lista, mapa.GetTotalizadorAcrescimoISSQN(), 18);
    AdicionaTotalizador(lista, mapa.GetTotalizadorCancelamentoICMS(), 12);
    AdicionaTotalizador(lista, mapa.GetTotalizadorCancelamentoISSQN(), 19);
    // Rate totalisers are added as the map holds them, with their own kind, sequence and rate.
    for (int i = 0; i < mapa.GetQuantidadeTotalizadorICMS(); ++i)
        lista.Adiciona(mapa.GetRefTotalizadorICMS(i));
    for (int i = 0; i < mapa.GetQuantidadeTotalizadorISSQN(); ++i)
        lista.Adiciona(mapa.GetRefTotalizadorISSQN(i));
}

// Cancellation is tested before the tax situation, so a cancelled product with situation 'F' gives
// 12 and not 9. A type other than 'P' is handled as a service. Any situation other than 'F', 'I'
// or 'N' falls to the rate kind, 6 for products and 13 for services. The numbers returned are
// those GetCodigoTotalizador turns into codes.
uint8_t CQHGeradorArquivoCotepe0908::GetTipoTotalizador(const CQHDadosCupomItem& item,
                                                        const CQHDadosProdutoServico& produto) {
    const bool cancelado = item.GetSituacaoItem() == 2;
    const auto situacao = static_cast<char>(item.GetSituacaoTributaria());
    if (produto.GetTipoProdutoServico() == 'P') {
        if (cancelado) return 12;
        return situacao == 'F' ? 9 : situacao == 'I' ? 7 : situacao == 'N' ? 8 : 6;
    }
    if (cancelado) return 19;
    return situacao == 'F' ? 16 : situacao == 'I' ? 14 : situacao == 'N' ? 15 : 13;
}
