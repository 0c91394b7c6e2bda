/*
 * Builds the text file of one fiscal printer's movement in a period. GerarArquivo first reads the
 * printer, its branch, the daily maps and the COO log, then turns them and the period's coupons
 * into fixed-width lines kept in one list per record type, sorts the lists and finally writes and
 * signs them. Each step returns false on failure and stops the chain, so nothing is written from
 * partial data. The layouts loaded in OnInicializa drive both the formatting and the sorting, so
 * initialisation must come before generation.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoMovimentoECF.h"

#include <algorithm>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHIdentificacaoECF.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

namespace {

using RegistrosPAF = CQHGeradorArquivoRegistrosPAF;

// Compared with the situation of a coupon in R04 and with that of an item in R05.
constexpr uint8_t kSituacaoCancelado = 2;
// All bits set. CarregarCupons goes through the items and payments of each coupon it reads, so the
// read must bring them along.
constexpr uint32_t kLeituraCompleta = 0xFFFFFFFFu;
// Goes into a field two wide, as 01.
constexpr int kUsuario = 1;

// Pairs of field id and width. The order in the table gives the columns, not the id: 1029 stands
// between 1018 and 1020. The widths before 1020 add up to 290, so the initial date starts at
// offset 290 of a line of 310 characters.
constexpr CampoPAF kR01[] = {{1001, 3},  {1002, 20}, {1003, 1},  {1004, 7},  {1005, 20}, {1006, 20},
                             {1007, 10}, {1008, 8},  {1009, 6},  {1010, 3},  {1011, 14}, {1012, 14},
                             {1013, 14}, {1014, 14}, {1015, 14}, {1016, 40}, {1017, 40}, {1018, 10},
                             {1029, 32}, {1020, 8},  {1021, 8},  {1022, 4}};
// R02 to R07 open with the same five widths, 3 + 20 + 1 + 20 + 2 = 46, and the same id endings 1
// to 5. Impressora depends on those endings, so a new layout must keep them.
constexpr CampoPAF kR02[] = {{2001, 3}, {2002, 20}, {2003, 1}, {2004, 20}, {2005, 2},
                             {2006, 6}, {2007, 6},  {2008, 6}, {2009, 8},  {2010, 8},
                             {2011, 6}, {2012, 14}, {2013, 1}};
// Sort keys, most significant first. Each id must also be in the record's own layout, with the
// same width.
constexpr CampoPAF kOrdemR02[] = {{2002, 20}, {2004, 20}, {2005, 2}, {2006, 6}, {2008, 6}};
constexpr CampoPAF kR03[] = {{3001, 3}, {3002, 20}, {3003, 1}, {3004, 20},
                             {3005, 2}, {3006, 6},  {3007, 7}, {3008, 13}};
constexpr CampoPAF kOrdemR03[] = {{3002, 20}, {3004, 20}, {3005, 2}, {3006, 6}, {3007, 7}};
constexpr CampoPAF kR04[] = {{4001, 3},  {4002, 20}, {4003, 1},  {4004, 20}, {4005, 2},
                             {4006, 6},  {4007, 6},  {4008, 8},  {4009, 14}, {4010, 13},
                             {4011, 1},  {4012, 13}, {4013, 1},  {4014, 14}, {4015, 1},
                             {4016, 13}, {4017, 1},  {4018, 40}, {4019, 14}};
constexpr CampoPAF kOrdemR04[] = {{4002, 20}, {4004, 20}, {4005, 2}, {4006, 6}};
constexpr CampoPAF kR05[] = {{5001, 3},  {5002, 20}, {5003, 1}, {5004, 20}, {5005, 2},
                             {5006, 6},  {5007, 6},  {5008, 3}, {5009, 14}, {5010, 100},
                             {5011, 7},  {5012, 3},  {5013, 8}, {5014, 8},  {5015, 8},
                             {5016, 14}, {5017, 7},  {5018, 1}, {5019, 7},  {5020, 13},
                             {5021, 13}, {5022, 1},  {5023, 1}, {5024, 1},  {5025, 1}};
// Items sort by CCF (5007) and then item number; the COO (5006) is not a key.
constexpr CampoPAF kOrdemR05[] = {{5002, 20}, {5004, 20}, {5005, 2}, {5007, 6}, {5008, 3}};
constexpr CampoPAF kR06[] = {{6001, 3}, {6002, 20}, {6003, 1}, {6004, 20}, {6005, 2}, {6006, 6},
                             {6007, 6}, {6008, 6},  {6009, 4}, {6010, 2},  {6011, 8}, {6012, 6}};
constexpr CampoPAF kOrdemR06[] = {{6002, 20}, {6004, 20}, {6005, 2}, {6006, 6}};
constexpr CampoPAF kR07[] = {{7001, 3}, {7002, 20}, {7003, 1},  {7004, 20}, {7005, 2}, {7006, 6},
                             {7007, 6}, {7008, 6},  {7009, 15}, {7010, 13}, {7011, 1}, {7012, 13}};
// The last key is the description, so the payment lines of one coupon come out in order of the
// means of payment.
constexpr CampoPAF kOrdemR07[] = {{7002, 20}, {7004, 20}, {7005, 2}, {7006, 6}, {7009, 15}};

// Adds the raw integers, which count ten-thousandths, so there is no rounding: 1.00 + 0.50 is
// 10000 + 5000 = 15000.
CY Soma(CY a, CY b) { return CyDe(a.int64 + b.int64); }

}  // namespace

// Fills the layouts that the Carregar methods and Ordena use later. R01 gets no sort keys because
// a file has a single R01 line.
long CQHGeradorArquivoMovimentoECF::OnInicializa() {
    CLinhaRegistroPAF::Carrega(m_leiauteR01, kR01);
    CLinhaRegistroPAF::Carrega(m_leiauteR02, kR02);
    CLinhaRegistroPAF::Carrega(m_ordemR02, kOrdemR02);
    CLinhaRegistroPAF::Carrega(m_leiauteR03, kR03);
    CLinhaRegistroPAF::Carrega(m_ordemR03, kOrdemR03);
    CLinhaRegistroPAF::Carrega(m_leiauteR04, kR04);
    CLinhaRegistroPAF::Carrega(m_ordemR04, kOrdemR04);
    CLinhaRegistroPAF::Carrega(m_leiauteR05, kR05);
    CLinhaRegistroPAF::Carrega(m_ordemR05, kOrdemR05);
    CLinhaRegistroPAF::Carrega(m_leiauteR06, kR06);
    CLinhaRegistroPAF::Carrega(m_ordemR06, kOrdemR06);
    CLinhaRegistroPAF::Carrega(m_leiauteR07, kR07);
    CLinhaRegistroPAF::Carrega(m_ordemR07, kOrdemR07);
    return 0;
}

// Used for the calls that search or read lists, naming the operation so that a failure can be
// reported. The LeBuffer calls do not pass here; their callers test for a negative result.
bool CQHGeradorArquivoMovimentoECF::Confere(long resultado, EOperacaoAcesso operacao) {
    return ConfereResultadoPAF(GetConexoes(), resultado, operacao);
}

// False stops the whole file. A value that does not fit its field ends here: a CCF of 1234567 in a
// field of six, for instance. The connection is passed so that the message can be left in it.
bool CQHGeradorArquivoMovimentoECF::Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha) {
    return AcrescentaLinhaPAF(GetConexoes(), linhas, linha);
}

bool CQHGeradorArquivoMovimentoECF::GerarArquivo(uint32_t ecf, CQHDataEx dataInicial,
                                                 CQHDataEx dataFinal, bool nomePelaDataInicial) {
    // Cleared first, so that an error found after a false return belongs to this run and not to an
    // earlier one.
    GetConexoes()->GetUltimoErro()->Limpar();
    // The period must be stored before the steps below: BuscarDados filters by it, R01 prints it
    // and GetNomeArquivo may use it.
    m_dataInicial = dataInicial;
    m_dataFinal = dataFinal;
    m_nomePelaDataInicial = nomePelaDataInicial;
    return BuscarDados(ecf) && CarregarLinhas() && GravaArquivo();
}

// The printer comes first because its record gives the branch to read and the serial number that
// selects the log. An empty list of maps or logs is not a failure here; the file then has fewer
// records.
bool CQHGeradorArquivoMovimentoECF::BuscarDados(uint32_t ecf) {
    CQHBufferDados* c = GetConexoes();
    if (c->LeBufferEmissorECF(ecf, &m_ecf, 255) < 0) return false;
    // Set as soon as the printer is read, so GetNomeArquivo can give the name even when a later
    // step fails.
    m_ecfLido = true;
    if (c->LeBufferFilial(m_ecf.GetPonteiroFilial(), &m_filial) < 0) return false;
    _REG_QH_FILTRO_MAPA_RESUMOPS mapa{};
    mapa.PonteiroECF = ecf;
    mapa.DataInicial = m_dataInicial.GetData();
    mapa.DataFinal = m_dataFinal.GetData();
    if (!Confere(c->BuscaMapaResumo(mapa, &m_mapas), OperacaoAcesso_BuscaMapaResumo)) return false;
    _REG_QH_FILTRO_LOG_COOPS log{};
    log.DataInicial = m_dataInicial.GetData();
    log.DataFinal = m_dataFinal.GetData();
    const std::string serie = m_ecf.GetNumeroSerial();
    // The copy is limited to the size of the filter's field. std::string::copy writes no
    // terminator; for a shorter serial the zeroed filter supplies it.
    serie.copy(log.NumeroSerial, std::min(serie.size(), sizeof log.NumeroSerial));
    log.OrdemCronologica = 1;
    return Confere(c->BuscaLogCOO(log, &m_logs), OperacaoAcesso_BuscaLogCOO);
}

bool CQHGeradorArquivoMovimentoECF::CarregarLinhas() {
    // The R01 line stands also when the printer had no movement.
    if (!CarregarCampoR01()) return false;
    T_Lista<CQHDadosMapaResumoTotalizador> totalizadores;
    for (int i = 0; i < m_mapas.GetQuantidade(); ++i) {
        const CQHDadosMapaResumo& mapa = m_mapas.GetRef(i);
        if (!CarregarCamposR02(mapa)) return false;
        // The same list serves one map after another. The loop below relies on it holding just
        // this map's totalizers, or an earlier map's values would be written again under this CRZ.
        RegistrosPAF::GetTotalizadoresMapaResumo(totalizadores, mapa);
        for (int j = 0; j < totalizadores.GetQuantidade(); ++j) {
            if (!CarregarCamposR03(mapa, totalizadores.GetRef(j))) return false;
        }
    }
    if (!CarregarCupons()) return false;
    for (int i = 0; i < m_logs.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& log = m_logs.GetRef(i);
        // An operation type without a denomination gives no R06 line, and skipping it is not an
        // error.
        if (RegistrosPAF::GetDenominacaoLogCOO(log.GetTipoOperacao()).empty()) continue;
        if (!CarregarCamposR06(log)) return false;
    }
    // Sorting waits until the lists are complete, since coupons arrive in order of position and
    // not of the keys. Ordena takes the key layout for what to compare and the record layout for
    // where those fields stand in the line.
    Ordena(m_ordemR02, m_leiauteR02, m_R02);
    Ordena(m_ordemR03, m_leiauteR03, m_R03);
    Ordena(m_ordemR04, m_leiauteR04, m_R04);
    Ordena(m_ordemR05, m_leiauteR05, m_R05);
    Ordena(m_ordemR06, m_leiauteR06, m_R06);
    Ordena(m_ordemR07, m_leiauteR07, m_R07);
    return true;
}

// Works in two steps: one search returns the positions of the period's coupons, then their
// contents are read a slice at a time. Each coupon becomes lines at once and can be dropped before
// the next slice.
bool CQHGeradorArquivoMovimentoECF::CarregarCupons() {
    CQHBufferDados* c = GetConexoes();
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.PonteiroEmissorECF = m_ecf.GetPonteiroECF();
    filtro.DataEmissaoInicial = m_dataInicial.GetData();
    filtro.DataEmissaoFinal = m_dataFinal.GetData();
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    // Frees the position list on every way out, including the early returns. It is declared before
    // the search so that a failed search is covered too.
    struct Libera {
        _REG_QH_LISTA_POSICAO_CUPOMPS& p;
        ~Libera() { LiberaLista(&p); }
    } libera{posicoes};
    if (!Confere(c->BuscaPonteirosCupomFiscal(filtro, &posicoes),
                 OperacaoAcesso_BuscaPonteirosCupomFiscal)) {
        return false;
    }
    // In slices of positions, in their order: the lines are those of one
    // read of the whole period, without holding every coupon at once.
    T_Lista<CQHDadosCupom> cupons;
    // With 266 positions the first pass reads 256 and the second 10. With none the loop does not
    // run, so Lista is not indexed.
    for (uint32_t inicio = 0; inicio < posicoes.Quantidade; inicio += kCuponsPorLeitura) {
        const uint32_t n = std::min(kCuponsPorLeitura, posicoes.Quantidade - inicio);
        // Without this the second slice would be added to the first, repeating its lines and
        // breaking the count check below.
        cupons.RemoveTodos();
        if (!Confere(
                c->LePonteirosCupomFiscal(n, &posicoes.Lista[inicio], &cupons, kLeituraCompleta),
                OperacaoAcesso_LePonteirosCupomFiscal)) {
            return false;
        }
        // A position that yields no coupon is a failed read.
        if (static_cast<uint32_t>(cupons.GetQuantidade()) != n) return false;
        for (int i = 0; i < cupons.GetQuantidade(); ++i) {
            const CQHDadosCupom& cupom = cupons.GetRef(i);
            // A coupon with CCF 0 gets no R04, yet its items and payments are still written below.
            if (cupom.GetNumeroCCF() != 0 && !CarregarCamposR04(cupom)) return false;
            for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
                if (!CarregarCamposR05(cupom, cupom.GetRefItem(j))) return false;
            }
            for (int j = 0; j < cupom.GetQuantidadePagamento(); ++j) {
                if (!CarregarCamposR07(cupom, cupom.GetRefPagamento(j))) return false;
            }
        }
    }
    return true;
}

// Adds the fixed id endings to the record's base: 2000 fills 2002 to 2005. The caller writes the
// type in base + 1. R01 cannot use this, because its 1004 and 1005 hold other fields.
void CQHGeradorArquivoMovimentoECF::Impressora(CLinhaRegistroPAF& linha, uint16_t base) const {
    linha.Texto(base + 2, m_ecf.GetNumeroSerial())
        .Caractere(base + 3, static_cast<char>(m_ecf.GetMFAdicional()))
        .Texto(base + 4, m_ecf.GetModelo())
        .Numero(base + 5, kUsuario);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCampoR01() {
    // Digitos drops the punctuation of a registration, so 12.345.678/0001-90 goes out as
    // 12345678000190. Field 1029 repeats the identification kept in the registry, which the
    // identification file's generator stores after signing, so that generator must have run for
    // the field to be current.
    CLinhaRegistroPAF linha(m_leiauteR01, "R01");
    linha.Texto(1001, "R01")
        .Texto(1002, m_ecf.GetNumeroSerial())
        .Caractere(1003, static_cast<char>(m_ecf.GetMFAdicional()))
        .Texto(1004, m_ecf.GetTipo())
        .Texto(1005, m_ecf.GetMarca())
        .Texto(1006, m_ecf.GetModelo())
        .Texto(1007, m_ecf.GetVersaoSB())
        .Data(1008, m_ecf.GetDataSB())
        .Hora(1009, m_ecf.GetHoraSB())
        .Numero(1010, m_ecf.GetNroCaixa())
        .Digitos(1011, m_filial.GetCnpjCpf())
        .Digitos(1012, m_filial.GetInscricaoEstadual())
        .Digitos(1013, GetCNPJDesenvolvedor())
        .Texto(1014, GetIEDesenvolvedor())
        .Digitos(1015, GetIMDesenvolvedor())
        .Texto(1016, GetRazaoSocialDesenvolvedor())
        .Texto(1017, GetNomePAF())
        .Texto(1018, GetVersaoPAF())
        .Texto(1029, CQHAcessoRegistry::GetIdentificacaoPAF())
        .Data(1020, m_dataInicial.GetData())
        .Data(1021, m_dataFinal.GetData())
        .Digitos(1022, GetVersaoRequisitosPAF());
    return Acrescenta(m_R01, linha);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR02(const CQHDadosMapaResumo& mapa) {
    CLinhaRegistroPAF linha(m_leiauteR02, "R02");
    linha.Texto(2001, "R02");
    Impressora(linha, 2000);
    // The last field is S just when the ISSQN discount is above zero; zero or a negative value
    // gives N.
    linha.Numero(2006, mapa.GetCRZ())
        .Numero(2007, mapa.GetCOOReducaoZ())
        .Numero(2008, mapa.GetCRO())
        .Data(2009, mapa.GetDataMovimentacao())
        .Data(2010, mapa.GetDataEmissao())
        .Hora(2011, mapa.GetHoraEmissao())
        .Valor(2012, mapa.GetVendaBruta(), 2)
        .Texto(2013, mapa.GetTotalizadorDescontoISSQN().int64 > 0 ? "S" : "N");
    return Acrescenta(m_R02, linha);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR03(
    const CQHDadosMapaResumo& mapa, const CQHDadosMapaResumoTotalizador& totalizador) {
    CLinhaRegistroPAF linha(m_leiauteR03, "R03");
    linha.Texto(3001, "R03");
    Impressora(linha, 3000);
    // The CRZ is the same number as in the map's R02 line, which is how the totalizers of a
    // reduction are matched to it.
    linha.Numero(3006, mapa.GetCRZ())
        .Texto(3007, RegistrosPAF::GetCodigoTotalizador(totalizador))
        .Valor(3008, totalizador.GetValor(), 2);
    return Acrescenta(m_R03, linha);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR04(const CQHDadosCupom& cupom) {
    CQHDadosCupomDadosCliente comprador;
    // A failed read of the buyer stops the file rather than leaving the name blank.
    if (GetConexoes()->GetDadosClienteFromCupomFiscal(cupom, &comprador) < 0) return false;
    // Here only the exact situation 2 is a cancelled coupon: an invoice
    // whose coupon was cancelled (6) is not.
    const bool cancelado = cupom.GetSituacao() == kSituacaoCancelado;
    CY subtotal = cupom.GetVlrTotalItens();
    CY total = cupom.GetVlrTotalAPagar();
    // A cancelled coupon with nothing received shows zero for both amounts, so 20.00 becomes 0.00.
    // If something was received the amounts stay, and the discounts and surcharges below are not
    // changed in either case.
    if (cancelado && cupom.GetVlrTotalRecebido().int64 <= 0) subtotal = total = CyDe(0);
    CLinhaRegistroPAF linha(m_leiauteR04, "R04");
    linha.Texto(4001, "R04");
    Impressora(linha, 4000);
    // Discount and surcharge are each the sum of two parts: 1.00 of payment terms plus 0.50 on the
    // items is written as 150 in field 4012. Fields 4011, 4013, 4016 and 4017 are the same on
    // every coupon.
    linha.Numero(4006, cupom.GetNumeroCCF())
        .Numero(4007, cupom.GetNumeroCOO())
        .Data(4008, cupom.GetDataEmissao())
        .Valor(4009, subtotal, 2)
        .Valor(4010, Soma(cupom.GetVlrDescontoEspecial(), cupom.GetVlrDescontoCondicaoPgto()), 2)
        .Texto(4011, "V")
        .Valor(4012,
               Soma(cupom.GetVlrAcrescimosCondicaoPagto(), cupom.GetVlrTotalAcrescimosItens()), 2)
        .Texto(4013, "V")
        .Valor(4014, total, 2)
        .Texto(4015, cancelado ? "S" : "N")
        .Numero(4016, 0)
        .Texto(4017, "D")
        .Texto(4018, comprador.GetNomeCliente())
        .DigitosPreenchidos(4019, comprador.GetCpfCnpj());
    return Acrescenta(m_R04, linha);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR05(const CQHDadosCupom& cupom,
                                                      const CQHDadosCupomItem& item) {
    CQHBufferDados* c = GetConexoes();
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    // The order matters: the unit is found through the product just read, and the test stops at
    // the first failure, so an unread product's pointer is not used.
    if (c->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1) < 0 ||
        c->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
        return false;
    }
    // The quantity takes its decimals from the unit and the price from the product. Amounts are
    // written without a decimal point: a quantity of 1 with three decimals becomes 0001000. The
    // same two counts therefore go out in 5024 and 5025, one digit each, so that a reader can
    // place the point.
    const int casasUnidade = unidade.GetCasasDecimais();
    const int casasPreco = produto.GetCasasDecimaisValorUnitario();
    CLinhaRegistroPAF linha(m_leiauteR05, "R05");
    linha.Texto(5001, "R05");
    Impressora(linha, 5000);
    // The totalizer code depends on the map of the coupon's movement date, not its emission date.
    // It is looked up in m_mapas, so BuscarDados must have filled that list before.
    linha.Numero(5006, cupom.GetNumeroCOO())
        .Numero(5007, cupom.GetNumeroCCF())
        .Numero(5008, item.GetNumeroItem())
        .Texto(5009, produto.GetCodigoProdutoServicoVelmo())
        .Texto(5010, produto.GetNomeProdutoServico())
        .Valor(5011, item.GetQuantidade(), casasUnidade)
        .Texto(5012, unidade.GetCodigo())
        .Valor(5013, item.GetVlrUnitario(), casasPreco)
        .Valor(5014, Soma(item.GetVlrDescontoRateio(), item.GetVlrDescontoUnitario()), 2)
        .Valor(5015, Soma(item.GetVlrAcrescimoRateio(), item.GetVlrAcrescimoUnitario()), 2)
        .Valor(5016, item.GetVlrFinalItem(), 2)
        .Texto(5017, RegistrosPAF::GetCodigoTotalizador(
                         item, RegistrosPAF::MapaDoDia(m_mapas, cupom.GetDataMovimentacao())))
        .Texto(5018, item.GetSituacaoItem() == kSituacaoCancelado ? "S" : "N")
        .Numero(5019, 0)
        .Numero(5020, 0)
        .Numero(5021, 0)
        .Caractere(5022, static_cast<char>(item.GetIndicadorIAT()))
        .Caractere(5023, static_cast<char>(produto.GetIndicadorPPT()))
        .Numero(5024, casasUnidade)
        .Numero(5025, casasPreco);
    return Acrescenta(m_R05, linha);
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR06(const CQHDadosControleEmissorECF& log) {
    const uint16_t tipo = log.GetTipoOperacao();
    CLinhaRegistroPAF linha(m_leiauteR06, "R06");
    linha.Texto(6001, "R06");
    Impressora(linha, 6000);
    // GRG and CDC numbers are written just for the operation types that have them; for other types
    // the field carries zero, whatever the log holds. CarregarLinhas has already dropped the types
    // without a denomination, so 6010 is not blank.
    linha.Numero(6006, log.GetNumeroCOO())
        .Numero(6007, log.GetNumeroGNF())
        .Numero(6008, RegistrosPAF::EhLogCOO_RG(tipo) ? log.GetNumeroGRG() : 0)
        .Numero(6009, RegistrosPAF::EhLogCOO_CC(tipo) ? log.GetNumeroCDC() : 0)
        .Texto(6010, RegistrosPAF::GetDenominacaoLogCOO(tipo))
        .Data(6011, log.GetDataRegistro())
        .Hora(6012, log.GetHoraRegistro());
    return Acrescenta(m_R06, linha);
}

bool CQHGeradorArquivoMovimentoECF::GetDescricaoPagamento(const CQHDadosCupomPagamento& pagamento,
                                                          std::string& descricao) {
    descricao.clear();
    // No form at all counts as success, so the R07 line is still written, with a blank description
    // and a zero amount.
    if (pagamento.GetQuantidadeFormaPagamento() == 0) return true;
    CQHDadosFormaPagto forma;
    if (GetConexoes()->LeBufferFormaPagto(
            pagamento.GetRefFormaPagamento(0).GetPonteiroFormaPagamento(), &forma) < 0) {
        return false;
    }
    descricao = forma.GetDescricao();
    return true;
}

bool CQHGeradorArquivoMovimentoECF::CarregarCamposR07(const CQHDadosCupom& cupom,
                                                      const CQHDadosCupomPagamento& pagamento) {
    std::string descricao;
    if (!GetDescricaoPagamento(pagamento, descricao)) return false;
    // The payment's own amount: the coupon's total on every payment line
    // would count a coupon paid in two payments twice.
    CY pago = CyDe(0);
    // A payment may be split over several forms, but gives one line: 40.00 by card and 20.00 in
    // cash add up to 60.00 under the description of the first form.
    for (int i = 0; i < pagamento.GetQuantidadeFormaPagamento(); ++i)
        pago = Soma(pago, pagamento.GetRefFormaPagamento(i).GetVlrPago());
    CLinhaRegistroPAF linha(m_leiauteR07, "R07");
    linha.Texto(7001, "R07");
    Impressora(linha, 7000);
    linha.Numero(7006, cupom.GetNumeroCOO())
        .Numero(7007, cupom.GetNumeroCCF())
        .Numero(7008, 0)
        .Texto(7009, descricao)
        .Valor(7010, pago, 2)
        .Texto(7011, "N")
        .Numero(7012, 0);
    return Acrescenta(m_R07, linha);
}

// Joins the printer's code, the end of its serial and a date. A printer without a CNIEE takes the
// code derived from its version, brand and model.
std::string CQHGeradorArquivoMovimentoECF::GetNomeArquivo() {
    if (!m_ecfLido) return {};
    const std::string codigo =
        m_ecf.GetCNIEE() != 0
            ? FormataNumeroZeros(6, static_cast<int32_t>(m_ecf.GetCNIEE()), false)
            : GetCodigoIdentificacaoECF(m_ecf.GetVersaoSB(), m_ecf.GetMarca(), m_ecf.GetModelo());
    std::string serie = m_ecf.GetNumeroSerial();
    // Keeps the end of a long serial: SERIE-LONGA-ECF-0000123 has 23 characters and becomes
    // GA-ECF-0000123.
    if (serie.size() > 14) serie = serie.substr(serie.size() - 14);
    // A copy, because SetDataAtual changes the object and m_dataInicial must keep the period's
    // start. With the current date the name differs from one day to the next.
    CQHDataEx data = m_dataInicial;
    if (!m_nomePelaDataInicial) data.SetDataAtual();
    return ConcatenaCaminho(codigo + serie + data.FormataData("") + ".txt", GetDiretorioDestino());
}

bool CQHGeradorArquivoMovimentoECF::GravaArquivo() {
    // Composed once and kept, so the whole write uses one name even if the day changes meanwhile.
    const std::string nome = GetNomeArquivo();
    // The order of this array is the order of the records in the file. The pointers are not to
    // const because writing empties the lists, so a second file needs a new object.
    Linhas* const ordem[] = {&m_R01, &m_R02, &m_R03, &m_R04, &m_R05, &m_R06, &m_R07};
    // Signed before it takes the fiscal name: a failed signature keeps the
    // previous file. The lines are freed once written.
    if (nome.empty() || !GravaLinhasAssinadas(nome, ordem, NewLine())) {
        // GravaLinhasAssinadas does not receive the connection, so the cause of a failed write is
        // recorded here.
        FalhaGravacaoPAF(GetConexoes());
        return false;
    }
    return true;
}
