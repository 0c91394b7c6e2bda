// The R records of the PAF registers file: the movement of each printer.

#include <cstdio>

#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

namespace {

// Builds the R01 to R07 lines for the printers in m_emissores over the requested period.
// AdicionaLinhasR loads the layouts and takes one printer at a time: first its daily maps (R02 and
// R03), then its coupons (R04, R05 and R07), then its log of other documents (R06). The maps stay
// in m_mapasEmissor, because the R05 lines look up their totalizer codes there, so the maps must
// be read before the coupons. A printer gets its R01 line only if it produced some other line. The
// seven lists are sorted once the last printer is done, and a failed read ends the whole step with
// false.
constexpr uint8_t kOrigensCupom = 0x57;
// A bit mask, read through Cancelado for both coupons and coupon items.
constexpr uint8_t kSituacaoCancelado = 2;
constexpr uint32_t kLeituraCupom = 555;
// A batch of coupons opens the day's fourteen files again: a larger batch
// than the cursor's default (some 25 coupons of a shop) opens them a
// quarter as often, and is still a bounded share of the file's memory.
constexpr uint32_t kOrcamentoLeitura = 1u << 20;

// As in the other tables, pairs of field number and width in line order. Between 10018 and 10020
// the number is 10029, and AdicionaLinhasR01 writes that field under the same number.
constexpr CampoPAF kR01[] = {{10001, 3},  {10002, 20}, {10003, 1},  {10004, 7},  {10005, 20},
                             {10006, 20}, {10007, 10}, {10008, 8},  {10009, 6},  {10010, 3},
                             {10011, 14}, {10012, 14}, {10013, 14}, {10014, 14}, {10015, 14},
                             {10016, 40}, {10017, 40}, {10018, 10}, {10029, 32}, {10020, 8},
                             {10021, 8},  {10022, 4}};
// A printer has at most one R01 line, so the serial number is enough to order them.
constexpr CampoPAF kOrdemR01[] = {{10002, 20}};
// Fields 2 to 5 hold serial, letter, model and user in this order in R02 to R07; Impressora counts
// on it.
constexpr CampoPAF kR02[] = {{11001, 3}, {11002, 20}, {11003, 1}, {11004, 20}, {11005, 2},
                             {11006, 6}, {11007, 6},  {11008, 6}, {11009, 8},  {11010, 8},
                             {11011, 6}, {11012, 14}, {11013, 1}};
// Serial, user, reduction counter (CRZ) and then restart counter (CRO).
constexpr CampoPAF kOrdemR02[] = {{11002, 20}, {11005, 2}, {11006, 6}, {11008, 6}};
// Field 12007 is 7 wide, which just fits a rate code such as 01T1800.
constexpr CampoPAF kR03[] = {{12001, 3}, {12002, 20}, {12003, 1}, {12004, 20},
                             {12005, 2}, {12006, 6},  {12007, 7}, {12008, 13}};
// The totalizer code is the last key, so the totals of one reduction are ordered by code and not
// by the order in which they were added.
constexpr CampoPAF kOrdemR03[] = {{12002, 20}, {12005, 2}, {12006, 6}, {12007, 7}};
constexpr CampoPAF kR04[] = {{13001, 3},  {13002, 20}, {13003, 1},  {13004, 20}, {13005, 2},
                             {13006, 6},  {13007, 6},  {13008, 8},  {13009, 14}, {13010, 13},
                             {13011, 1},  {13012, 13}, {13013, 1},  {13014, 14}, {13015, 1},
                             {13016, 13}, {13017, 1},  {13018, 40}, {13019, 14}};
// Coupons are ordered by the coupon counter (CCF) in 13006, not by the COO in 13007.
constexpr CampoPAF kOrdemR04[] = {{13002, 20}, {13005, 2}, {13006, 6}};
// The COO and the CCF stand here in the opposite order to R04: 14006 is the COO and 14007 the CCF.
constexpr CampoPAF kR05[] = {{14001, 3},  {14002, 20}, {14003, 1}, {14004, 20}, {14005, 2},
                             {14006, 6},  {14007, 6},  {14008, 3}, {14009, 14}, {14010, 100},
                             {14011, 7},  {14012, 3},  {14013, 8}, {14014, 8},  {14015, 8},
                             {14016, 14}, {14017, 7},  {14018, 1}, {14019, 7},  {14020, 13},
                             {14021, 13}, {14022, 1},  {14023, 1}, {14024, 1},  {14025, 1}};
// Uses 14007, the CCF, so the items follow the same coupon order as R04, and then the item number.
constexpr CampoPAF kOrdemR05[] = {{14002, 20}, {14005, 2}, {14007, 6}, {14008, 3}};
constexpr CampoPAF kR06[] = {{15001, 3}, {15002, 20}, {15003, 1}, {15004, 20},
                             {15005, 2}, {15006, 6},  {15007, 6}, {15008, 6},
                             {15009, 4}, {15010, 2},  {15011, 8}, {15012, 6}};
constexpr CampoPAF kOrdemR06[] = {{15002, 20}, {15005, 2}, {15006, 6}};
constexpr CampoPAF kR07[] = {{16001, 3},  {16002, 20}, {16003, 1}, {16004, 20},
                             {16005, 2},  {16006, 6},  {16007, 6}, {16008, 6},
                             {16009, 15}, {16010, 13}, {16011, 1}, {16012, 13}};
// Ends at the COO: payments of the same coupon have equal keys.
constexpr CampoPAF kOrdemR07[] = {{16002, 20}, {16005, 2}, {16006, 6}};

// The user number written on the R02 to R07 lines, the same for all of them.
constexpr int kUsuario = 1;

// CY is an integer count of ten-thousandths, so adding the int64 parts is exact: 12.34 is 123400
// and 0.66 is 6600, which gives 130000, or 13.00.
CY Soma(CY a, CY b) { return CyDe(a.int64 + b.int64); }
CY Subtrai(CY a, CY b) { return CyDe(a.int64 - b.int64); }
bool Cancelado(uint8_t situacao) { return (situacao & kSituacaoCancelado) != 0; }

// Serial, letter and model that start every R line after its type.
void Impressora(CLinhaRegistroPAF& linha, uint16_t base, const CQHDadosEmissorECF& ecf) {
    // The caller passes the record's base number, and the fields are found by offset: base 11000
    // fills 11002 to 11005. The record type in base + 1 is left to the caller.
    linha.Texto(base + 2, ecf.GetNumeroSerial())
        .Caractere(base + 3, static_cast<char>(ecf.GetMFAdicional()))
        .Texto(base + 4, ecf.GetModelo())
        .Numero(base + 5, kUsuario);
}

}  // namespace

// Gives the code for an R03 line. Kinds outside the test get an empty text, and their line is
// still written, with the code field blank.
std::string CQHGeradorArquivoRegistrosPAF::GetCodigoTotalizador(
    const CQHDadosMapaResumoTotalizador& totalizador) {
    using T = CQHDadosMapaResumoTotalizador;
    const uint8_t tipo = totalizador.GetTipo();
    // Kinds 1 and 3 to 5 have no code in this file.
    if (tipo == T::kOperacaoNaoFiscal ||
        (tipo >= T::kAliquotaICMS && tipo <= T::kCancelamentoISSQN))
        return totalizador.GetCodigoTotalizador();
    return {};
}

// Builds the totalizer code of an item from the item alone. The overload that takes a map uses it
// when the map has no answer.
std::string CQHGeradorArquivoRegistrosPAF::GetCodigoTotalizador(const CQHDadosCupomItem& item) {
    const char situacao = static_cast<char>(item.GetSituacaoTributaria());
    char texto[48];
    if (situacao == 'T' || situacao == 'S') {
        // The rate code zero-filled: a blank would match no R03 code.
        std::string codigo = item.GetCodigoAliquota();
        // "1" becomes "01" and an empty code becomes "00". A code of two or more characters is
        // kept as it is.
        if (codigo.size() < 2) codigo.insert(0, 2 - codigo.size(), '0');
        // The rate goes from ten-thousandths to hundredths and fills four digits. Code 1,
        // situation T and 18% (180000) give 1800 and so 01T1800; a rate of 5% gives 0500.
        std::snprintf(texto, sizeof texto, "%s%c%04lld", codigo.c_str(), situacao,
                      static_cast<long long>(item.GetAliquota().int64 / 100));
    } else {
        // The other situations have no rate, so the code is the letter followed by 1, as in F1.
        std::snprintf(texto, sizeof texto, "%c1", situacao);
    }
    return texto;
}

// Prefers the code the printer's own map gives to the item's rate, so that an R05 line names the
// same totalizer as the R03 line of that day.
std::string CQHGeradorArquivoRegistrosPAF::GetCodigoTotalizador(const CQHDadosCupomItem& item,
                                                               const CQHDadosMapaResumo* mapa) {
    const char situacao = static_cast<char>(item.GetSituacaoTributaria());
    if (mapa != nullptr && (situacao == 'T' || situacao == 'S')) {
        // S is looked up among the ISSQN totals and T among the ICMS ones. The same rate can exist
        // in both lists with different codes, so they must not be searched together.
        const bool issqn = situacao == 'S';
        const int quantidade =
            issqn ? mapa->GetQuantidadeTotalizadorISSQN() : mapa->GetQuantidadeTotalizadorICMS();
        for (int i = 0; i < quantidade; ++i) {
            const CQHDadosMapaResumoTotalizador& t =
                issqn ? mapa->GetRefTotalizadorISSQN(i) : mapa->GetRefTotalizadorICMS(i);
            // Compared as the codes write them, in hundredths of a percent.
            if (t.GetAliquota().int64 / 100 == item.GetAliquota().int64 / 100)
                return t.GetCodigoTotalizador();
        }
    }
    // Reached with no map for the day, with a rate the map does not list, or with a situation
    // other than T and S.
    return GetCodigoTotalizador(item);
}

// Finds the map of a movement day, or null if there is none. The pointer leads into the list
// itself, so it holds only while the list is left unchanged.
const CQHDadosMapaResumo* CQHGeradorArquivoRegistrosPAF::MapaDoDia(
    const T_Lista<CQHDadosMapaResumo>& mapas, uint32_t dataMovimentacao) {
    // Runs from the end, so when two maps share a day the later one in the list is used.
    for (int i = mapas.GetQuantidade() - 1; i >= 0; --i) {
        if (mapas.GetRef(i).GetDataMovimentacao() == dataMovimentacao) return &mapas.GetRef(i);
    }
    return nullptr;
}

// Wraps a plain amount of the map as a totalizer, so that R03 can treat it like the rate totals.
// These amounts belong to no rate, hence the zero.
void CQHGeradorArquivoRegistrosPAF::AdicionaTotalizador(
    T_Lista<CQHDadosMapaResumoTotalizador>& lista, CY valor, uint8_t tipo) {
    CQHDadosMapaResumoTotalizador t;
    t.SetValor(valor);
    t.SetAliquota(CyDe(0));
    t.SetSequencia(1);
    t.SetTipo(tipo);
    lista.Adiciona(t);
}

// Flattens a map into one list, which becomes one R03 line per entry. There are twelve fixed
// totals, then the ICMS and ISSQN rates, then one non-fiscal total: three ICMS rates and one ISSQN
// rate give 12 + 3 + 1 + 1 = 17 entries. Totals of zero are added too.
void CQHGeradorArquivoRegistrosPAF::GetTotalizadoresMapaResumo(
    T_Lista<CQHDadosMapaResumoTotalizador>& lista, const CQHDadosMapaResumo& m) {
    using T = CQHDadosMapaResumoTotalizador;
    // The caller reuses one list for its maps; without this the totals of the day before would be
    // written again.
    lista.RemoveTodos();
    AdicionaTotalizador(lista, m.GetTotalizadorAcrescimoICMS(), T::kAcrescimoICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorAcrescimoISSQN(), T::kAcrescimoISSQN);
    AdicionaTotalizador(lista, m.GetTotalizadorDescontoICMS(), T::kDescontoICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorDescontoISSQN(), T::kDescontoISSQN);
    AdicionaTotalizador(lista, m.GetTotalizadorCancelamentoICMS(), T::kCancelamentoICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorCancelamentoISSQN(), T::kCancelamentoISSQN);
    AdicionaTotalizador(lista, m.GetTotalizadorIsencaoICMS(), T::kIsencaoICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorIsencaoISSQN(), T::kIsencaoISSQN);
    AdicionaTotalizador(lista, m.GetTotalizadorSubstituicaoICMS(), T::kSubstituicaoICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorSubstituicaoISSQN(), T::kSubstituicaoISSQN);
    AdicionaTotalizador(lista, m.GetTotalizadorNaoIncidenciaICMS(), T::kNaoIncidenciaICMS);
    AdicionaTotalizador(lista, m.GetTotalizadorNaoIncidenciaISSQN(), T::kNaoIncidenciaISSQN);
    for (int i = 0; i < m.GetQuantidadeTotalizadorICMS(); ++i)
        lista.Adiciona(m.GetRefTotalizadorICMS(i));
    for (int i = 0; i < m.GetQuantidadeTotalizadorISSQN(); ++i)
        lista.Adiciona(m.GetRefTotalizadorISSQN(i));
    // The non-fiscal totals are not listed one by one but summed into a single entry, which is
    // added even when the map has none and the sum is zero.
    CY naoFiscal = CyDe(0);
    for (int i = 0; i < m.GetQuantidadeTotalizadorNF(); ++i)
        naoFiscal = Soma(naoFiscal, m.GetRefTotalizadorNF(i).GetValor());
    AdicionaTotalizador(lista, naoFiscal, T::kOperacaoNaoFiscal);
}

// These three tests share no value, so the order in which GetDenominacaoLogCOO tries them does not
// matter.
bool CQHGeradorArquivoRegistrosPAF::EhLogCOO_CN(uint16_t tipo) {
    return tipo == 1 || tipo == 3 || tipo == 4 || tipo == 12;
}
bool CQHGeradorArquivoRegistrosPAF::EhLogCOO_RG(uint16_t tipo) {
    // The gap at 34 is deliberate in effect: that type belongs to EhLogCOO_CC.
    return (tipo >= 25 && tipo <= 33) || tipo == 35;
}
bool CQHGeradorArquivoRegistrosPAF::EhLogCOO_CC(uint16_t tipo) { return tipo == 34; }

// An empty result also serves as a filter: AdicionaLinhasR06 leaves such log entries out.
std::string CQHGeradorArquivoRegistrosPAF::GetDenominacaoLogCOO(uint16_t tipo) {
    if (EhLogCOO_CN(tipo)) return "CN";
    if (EhLogCOO_RG(tipo)) return "RG";
    if (EhLogCOO_CC(tipo)) return "CC";
    return {};
}

// Drives the R records. As with the D records, the layouts are loaded before the first line and
// emptied after the sort, and a failure returns before either of those last two steps.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR() {
    CLinhaRegistroPAF::Carrega(m_leiauteR01, kR01);
    CLinhaRegistroPAF::Carrega(m_ordemR01, kOrdemR01);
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
    bool nomeado = false;
    for (int i = 0; i < m_emissores.GetQuantidade(); ++i) {
        const CQHDadosEmissorECF ecf = m_emissores.Get(i);
        // The R01 list is left out of this sum. The lists only grow while a printer is handled, so
        // comparing the totals before and after shows whether it had any movement.
        const size_t antes =
            m_R02.size() + m_R03.size() + m_R04.size() + m_R05.size() + m_R06.size() + m_R07.size();
        // The order matters: the first call fills m_mapasEmissor for this printer, and the second
        // reads it for the R05 codes. Swapped, the items would be matched against the maps of the
        // previous printer.
        if (!AdicionaLinhasR02eR03(ecf) || !AdicionaLinhasR04eR05eR07(ecf) ||
            !AdicionaLinhasR06(ecf)) {
            return false;
        }
        const size_t depois =
            m_R02.size() + m_R03.size() + m_R04.size() + m_R05.size() + m_R06.size() + m_R07.size();
        // A printer with no line in the period gets no R01 either.
        if (depois == antes) continue;
        if (!nomeado) {
            // Keeps the index of the first printer that had lines. Later printers do not change
            // it, and if none had lines the member is left as it was.
            m_indiceEmissorArquivo = i;
            nomeado = true;
        }
        if (!AdicionaLinhasR01(ecf)) return false;
    }
    // Runs in parallel with the array of line lists below: entry k of both must be the same
    // record, and the loop bound must match their length.
    const std::pair<Leiaute*, Leiaute*> leiautes[] = {
        {&m_ordemR01, &m_leiauteR01}, {&m_ordemR02, &m_leiauteR02}, {&m_ordemR03, &m_leiauteR03},
        {&m_ordemR04, &m_leiauteR04}, {&m_ordemR05, &m_leiauteR05}, {&m_ordemR06, &m_leiauteR06},
        {&m_ordemR07, &m_leiauteR07}};
    Linhas* linhas[] = {&m_R01, &m_R02, &m_R03, &m_R04, &m_R05, &m_R06, &m_R07};
    for (int k = 0; k < 7; ++k) {
        // The sort reads both layouts, so they can be emptied only after it.
        Ordena(*leiautes[k].first, *leiautes[k].second, *linhas[k]);
        leiautes[k].first->RemoveTodos();
        leiautes[k].second->RemoveTodos();
    }
    return true;
}

// Writes the line that identifies a printer along with the branch, the developer, the program and
// the period. Here the type and brand come between the letter and the model and there is no user
// number, so Impressora can't be used.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR01(const CQHDadosEmissorECF& ecf) {
    CLinhaRegistroPAF linha(m_leiauteR01, "R01");
    linha.Texto(10001, "R01")
        .Texto(10002, ecf.GetNumeroSerial())
        .Caractere(10003, static_cast<char>(ecf.GetMFAdicional()))
        .Texto(10004, ecf.GetTipo())
        .Texto(10005, ecf.GetMarca())
        .Texto(10006, ecf.GetModelo())
        .Texto(10007, ecf.GetVersaoSB())
        .Data(10008, ecf.GetDataSB())
        .Hora(10009, ecf.GetHoraSB())
        .Numero(10010, ecf.GetNroCaixa())
        .DigitosPreenchidos(10011, m_filial.GetCnpjCpf())
        .TextoLimpo(10012, m_filial.GetInscricaoEstadual())
        .Digitos(10013, GetCNPJDesenvolvedor())
        .TextoLimpo(10014, GetIEDesenvolvedor())
        .DigitosPreenchidos(10015, GetIMDesenvolvedor())
        .Texto(10016, GetRazaoSocialDesenvolvedor())
        .Texto(10017, GetNomePAF())
        .Texto(10018, GetVersaoPAF())
        .Texto(10029, CQHAcessoRegistry::GetIdentificacaoPAF())
        .Data(10020, m_parametros->DataInicial)
        .Data(10021, m_parametros->DataFinal)
        .Digitos(10022, GetVersaoRequisitosPAF());
    return Acrescenta(m_R01, linha);
}

// Fetches the printer's maps for the period and writes one R02 line per map, followed by an R03
// line for each of its totals.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR02eR03(const CQHDadosEmissorECF& ecf) {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    filtro.PonteiroECF = ecf.GetPonteiroECF();
    filtro.DataInicial = m_parametros->DataInicial;
    filtro.DataFinal = m_parametros->DataFinal;
    // The list is a member that outlives this call. It is emptied first so that no map of the
    // printer before remains, and then kept for the R05 lines.
    m_mapasEmissor.RemoveTodos();
    T_Lista<CQHDadosMapaResumo>& mapas = m_mapasEmissor;
    if (!Confere(GetConexoes()->BuscaMapaResumo(filtro, &mapas), OperacaoAcesso_BuscaMapaResumo))
        return false;
    T_Lista<CQHDadosMapaResumoTotalizador> totalizadores;
    for (int i = 0; i < mapas.GetQuantidade(); ++i) {
        const CQHDadosMapaResumo& mapa = mapas.GetRef(i);
        if (!AdicionaLinhasR02(ecf, mapa)) return false;
        GetTotalizadoresMapaResumo(totalizadores, mapa);
        for (int j = 0; j < totalizadores.GetQuantidade(); ++j) {
            if (!AdicionaLinhasR03(ecf, mapa, totalizadores.GetRef(j))) return false;
        }
    }
    return true;
}

// Field 11013 is S only when the day has an ISSQN discount above zero; a day without one gets N.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR02(const CQHDadosEmissorECF& ecf,
                                                      const CQHDadosMapaResumo& mapa) {
    CLinhaRegistroPAF linha(m_leiauteR02, "R02");
    linha.Texto(11001, "R02");
    Impressora(linha, 11000, ecf);
    linha.Numero(11006, mapa.GetCRZ())
        .Numero(11007, mapa.GetCOOReducaoZ())
        .Numero(11008, mapa.GetCRO())
        .Data(11009, mapa.GetDataMovimentacao())
        .Data(11010, mapa.GetDataEmissao())
        .Hora(11011, mapa.GetHoraEmissao())
        .Valor(11012, mapa.GetVendaBruta(), 2)
        .Texto(11013, mapa.GetTotalizadorDescontoISSQN().int64 > 0 ? "S" : "N");
    return Acrescenta(m_R02, linha);
}

// The line carries the CRZ of its map, the same number as the R02 line of that reduction, which
// ties the two together.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR03(
    const CQHDadosEmissorECF& ecf, const CQHDadosMapaResumo& mapa,
    const CQHDadosMapaResumoTotalizador& totalizador) {
    CLinhaRegistroPAF linha(m_leiauteR03, "R03");
    linha.Texto(12001, "R03");
    Impressora(linha, 12000, ecf);
    linha.Numero(12006, mapa.GetCRZ())
        .Texto(12007, GetCodigoTotalizador(totalizador))
        .Valor(12008, totalizador.GetValor(), 2);
    return Acrescenta(m_R03, linha);
}

// Finds the positions of the printer's coupons and reads them in turn. Each coupon gives one R04
// line, then an R05 line per item and, unless skipped below, an R07 line per form of payment.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR04eR05eR07(const CQHDadosEmissorECF& ecf) {
    CQHBufferDados* c = GetConexoes();
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.PonteiroEmissorECF = ecf.GetPonteiroECF();
    filtro.DataEmissaoInicial = m_parametros->DataInicial;
    filtro.DataEmissaoFinal = m_parametros->DataFinal;
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    filtro.TipoOrigem = kOrigensCupom;
    // m_posicoes still holds the positions found for the previous printer. They are released and
    // the structure zeroed before the new search fills it.
    LiberaLista(&m_posicoes);
    m_posicoes = {};
    if (!Confere(c->BuscaPonteirosCupomFiscal(filtro, &m_posicoes),
                 OperacaoAcesso_BuscaPonteirosCupomFiscal)) {
        return false;
    }
    // One coupon at a time, read a batch at a time: only one batch is held.
    CCursorCupomFiscal cursor(kLeituraCupom, kOrcamentoLeitura);
    for (uint32_t i = 0; i < m_posicoes.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        const long status = cursor.Le(c, m_posicoes.Quantidade, m_posicoes.Lista, i, &lido);
        // A position that yields no coupon is a failed read.
        if (!Confere(status, OperacaoAcesso_LeLoteCupomFiscal) || lido == nullptr) return false;
        const CQHDadosCupom& cupom = *lido;
        if (!AdicionaLinhasR04(ecf, cupom)) return false;
        for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
            if (!AdicionaLinhasR05(ecf, cupom, cupom.GetRefItem(j))) return false;
        }
        // A cancelled coupon that was not fully paid gets no R07 lines: with 50.00 to pay and
        // 20.00 received, its payments are skipped. With 50.00 received they are written, marked
        // as cancelled. Its R04 and R05 lines have already been added by now and stay.
        if (Cancelado(cupom.GetSituacao()) &&
            cupom.GetVlrTotalRecebido().int64 < cupom.GetVlrTotalAPagar().int64) {
            continue;
        }
        for (int j = 0; j < cupom.GetQuantidadePagamento(); ++j) {
            const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(j);
            // A payment can be split over several forms, and each form gets a line of its own.
            for (int k = 0; k < pagamento.GetQuantidadeFormaPagamento(); ++k) {
                if (!AdicionaLinhasR07(ecf, cupom, pagamento, pagamento.GetRefFormaPagamento(k)))
                    return false;
            }
        }
    }
    return true;
}

// Finds the buyer's name and document for the R04 and D2 lines. The registered client has
// precedence, and the data noted on the coupon serves only when the reference is 0. With neither,
// both texts stay empty and the result is still true; only a failed client read gives false.
bool CQHGeradorArquivoRegistrosPAF::LeComprador(uint32_t cliente, const CQHDadosCupom* cupom,
                                                std::string& nome, std::string& documento) {
    // Cleared at the start, so a caller's earlier values can't pass for a buyer that was not
    // found.
    nome.clear();
    documento.clear();
    if (cliente != 0) {
        CQHDadosCliente registro;
        if (GetConexoes()->LeBufferCliente(cliente, &registro) < 0) return false;
        nome = registro.GetNome();
        documento = registro.GetCnpjCpf();
    } else if (cupom && cupom->GetQuantidadeCliente() > 0) {
        // If the coupon carries several entries, the first one is used.
        const CQHDadosCupomDadosCliente& dados = cupom->GetRefCliente(0);
        nome = dados.GetNomeCliente();
        documento = dados.GetCpfCnpj();
    }
    return true;
}

// Writes the R04 line of a coupon, cancelled ones included; field 13015 tells them apart.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR04(const CQHDadosEmissorECF& ecf,
                                                      const CQHDadosCupom& cupom) {
    std::string nome, documento;
    if (!LeComprador(cupom.GetPonteiroCliente(), &cupom, nome, documento)) return false;
    // The subtotal already takes in the discounts and surcharges of the items: items of 100.00
    // with 5.00 off and 2.00 added give 97.00.
    CY subtotal = Soma(Subtrai(cupom.GetVlrTotalItens(), cupom.GetVlrTotalDescontosItens()),
                       cupom.GetVlrTotalAcrescimosItens());
    CY total = cupom.GetVlrTotalAPagar();
    const bool cancelado = Cancelado(cupom.GetSituacao());
    // A coupon cancelled with nothing received shows zero for both amounts. If anything was
    // received, the original amounts are kept.
    if (cancelado && cupom.GetVlrTotalRecebido().int64 == 0) subtotal = total = CyDe(0);
    CLinhaRegistroPAF linha(m_leiauteR04, "R04");
    linha.Texto(13001, "R04");
    Impressora(linha, 13000, ecf);
    // The discount and surcharge fields hold just the ones given on the coupon as a whole, since
    // those of the items are inside the subtotal. The two V marks state that they are amounts, and
    // 13010 adds two kinds of discount.
    linha.Numero(13006, cupom.GetNumeroCCF())
        .Numero(13007, cupom.GetNumeroCOO())
        .Data(13008, cupom.GetDataEmissao())
        .Valor(13009, subtotal, 2)
        .Valor(13010, Soma(cupom.GetVlrDescontoEspecial(), cupom.GetVlrDescontoCondicaoPgto()), 2)
        .Texto(13011, "V")
        .Valor(13012, cupom.GetVlrAcrescimosCondicaoPagto(), 2)
        .Texto(13013, "V")
        .Valor(13014, total, 2)
        .Texto(13015, cancelado ? "S" : "N")
        .Numero(13016, 0)
        .Texto(13017, "D")
        .Texto(13018, nome)
        .DigitosPreenchidos(13019, documento);
    return Acrescenta(m_R04, linha);
}

// Writes the R05 line of a coupon item. The product and unit must both be found, or the whole step
// fails.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR05(const CQHDadosEmissorECF& ecf,
                                                      const CQHDadosCupom& cupom,
                                                      const CQHDadosCupomItem& item) {
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    if (!LeProdutoUnidade(item.GetPonteiroProdutoServicoChave(), &produto, &unidade)) return false;
    const int casasUnidade = unidade.GetCasasDecimais();
    const int casasPreco = produto.GetCasasDecimaisValorUnitario();
    CLinhaRegistroPAF linha(m_leiauteR05, "R05");
    linha.Texto(14001, "R05");
    Impressora(linha, 14000, ecf);
    // Unlike in D3, only the unit price uses the product's decimals; discount, surcharge and final
    // value have two places. The discount and the surcharge each add the item's own part and its
    // share of an apportioned one. The map is looked up by the coupon's movement date, the date
    // MapaDoDia compares, and not by its issue date.
    linha.Numero(14006, cupom.GetNumeroCOO())
        .Numero(14007, cupom.GetNumeroCCF())
        .Numero(14008, item.GetNumeroItem())
        .Texto(14009, produto.GetCodigoProdutoServicoVelmo())
        .Texto(14010, produto.GetNomeProdutoServicoSemGrade())
        .Valor(14011, item.GetQuantidade(), casasUnidade)
        .Texto(14012, unidade.GetCodigo())
        .Valor(14013, item.GetVlrUnitario(), casasPreco)
        .Valor(14014, Soma(item.GetVlrDescontoRateio(), item.GetVlrDescontoUnitario()), 2)
        .Valor(14015, Soma(item.GetVlrAcrescimoRateio(), item.GetVlrAcrescimoUnitario()), 2)
        .Valor(14016, item.GetVlrFinalItem(), 2)
        .Texto(14017,
               GetCodigoTotalizador(item, MapaDoDia(m_mapasEmissor, cupom.GetDataMovimentacao())))
        .Texto(14018, Cancelado(item.GetSituacaoItem()) ? "S" : "N")
        .Numero(14019, 0)
        .Numero(14020, 0)
        .Numero(14021, 0)
        .Caractere(14022, static_cast<char>(item.GetIndicadorIAT()))
        .Caractere(14023, static_cast<char>(produto.GetIndicadorPPT()))
        .Numero(14024, casasUnidade)
        .Numero(14025, casasPreco);
    return Acrescenta(m_R05, linha);
}

// Reads the printer's log for the period and writes a line for each entry that has a denomination.
// The overload below builds the line itself.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR06(const CQHDadosEmissorECF& ecf) {
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = m_parametros->DataInicial;
    filtro.DataFinal = m_parametros->DataFinal;
    const std::string serie = ecf.GetNumeroSerial();
    // copy stops at the size of the array and adds no terminator. For a shorter serial, the zeros
    // left by the filter's initialisation end the text.
    serie.copy(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
    filtro.OrdemCronologica = 1;
    T_Lista<CQHDadosControleEmissorECF> logs;
    if (!Confere(GetConexoes()->BuscaLogCOO(filtro, &logs), OperacaoAcesso_BuscaLogCOO))
        return false;
    for (int i = 0; i < logs.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& log = logs.GetRef(i);
        // Entries of other types are skipped without an error.
        if (GetDenominacaoLogCOO(log.GetTipoOperacao()).empty()) continue;
        if (!AdicionaLinhasR06(ecf, log)) return false;
    }
    return true;
}

// The type decides which counters are shown: the GRG for the RG types, the CDC for type 34, and 0
// otherwise. A log entry of type 34 therefore has its CDC in 15009, 0 in 15008 and CC in 15010.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR06(const CQHDadosEmissorECF& ecf,
                                                      const CQHDadosControleEmissorECF& log) {
    const uint16_t tipo = log.GetTipoOperacao();
    CLinhaRegistroPAF linha(m_leiauteR06, "R06");
    linha.Texto(15001, "R06");
    Impressora(linha, 15000, ecf);
    linha.Numero(15006, log.GetNumeroCOO())
        .Numero(15007, log.GetNumeroGNF())
        .Numero(15008, EhLogCOO_RG(tipo) ? log.GetNumeroGRG() : 0)
        .Numero(15009, EhLogCOO_CC(tipo) ? log.GetNumeroCDC() : 0)
        .Texto(15010, GetDenominacaoLogCOO(tipo))
        .Data(15011, log.GetDataRegistro())
        .Hora(15012, log.GetHoraRegistro());
    return Acrescenta(m_R06, linha);
}

// Writes the R07 line of one form of payment. The description comes from the registered form, so a
// form that can't be read fails the step.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasR07(const CQHDadosEmissorECF& ecf,
                                                      const CQHDadosCupom& cupom,
                                                      const CQHDadosCupomPagamento&,
                                                      const CQHDadosCupomFormaPagamento& forma) {
    CQHDadosFormaPagto registro;
    if (GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(), &registro) < 0)
        return false;
    // Cancelled coupons get here only when they were paid in full, and then the whole amount
    // counts as returned: 50.00 paid gives 50.00 in 16010, S in 16011 and 50.00 in 16012.
    // Otherwise 16012 is zero.
    const bool cancelado = Cancelado(cupom.GetSituacao());
    CLinhaRegistroPAF linha(m_leiauteR07, "R07");
    linha.Texto(16001, "R07");
    Impressora(linha, 16000, ecf);
    linha.Numero(16006, cupom.GetNumeroCOO())
        .Numero(16007, cupom.GetNumeroCCF())
        .Numero(16008, 0)
        .Texto(16009, registro.GetDescricao())
        .Valor(16010, forma.GetVlrPago(), 2)
        .Texto(16011, cancelado ? "S" : "N")
        .Valor(16012, cancelado ? forma.GetVlrPago() : CyDe(0), 2);
    return Acrescenta(m_R07, linha);
}
