/*
 * Moves the PAF settings between the branch record and the page's control values, and fills in
 * defaults by state. Mostra and Guarda are mirror images: both run the same binding table for the
 * requirement boxes and treat the profile and the two button pairs by hand. DefinicaoPadrao works
 * on the control values alone, starting from the state text found there, so its result reaches a
 * record only through a later Guarda. Control numbers tie the binding table, the captions and the
 * defaults together, so a box added to one needs its entry in the others.
 */
#include "vbtelas/cadastros/LogicaConfiguracaoPAF.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

using R = CQHDadosMestreFilial;

// One table serves both directions, so a box can't be read from one member and stored into
// another. A box listed in Caixas() but absent here would be neither shown from the record nor
// saved. The table is built on the first call and shared afterwards.
const std::vector<LigacaoCampo<R>>& LigacoesCaixas() {
    static const std::vector<LigacaoCampo<R>> ligacoes = {
        VB_LIGA(14049, ConfiguracaoPAF_EmitePV),
        VB_LIGA(14003, ConfiguracaoPAF_EmiteDAV),
        VB_LIGA(14004, ConfiguracaoPAF_RegistroContaCliente),
        VB_LIGA(14005, ConfiguracaoPAF_MinasLegal),
        VB_LIGA(14006, ConfiguracaoPAF_CupomMania),
        VB_LIGA(14007, ConfiguracaoPAF_NotaLegal),
        VB_LIGA(14008, ConfiguracaoPAF_ParaibaLegal),
        VB_LIGA(14009, ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente),
        VB_LIGA(14010, ConfiguracaoPAF_TrocoCartao),
        VB_LIGA(14011, ConfiguracaoPAF_ConsultaPrecoTotalizacao),
        VB_LIGA(14012, ConfiguracaoPAF_ConsultaPrecoPV),
        VB_LIGA(14013, ConfiguracaoPAF_ConsultaPrecoDAV),
        VB_LIGA(14014, ConfiguracaoPAF_RecomporGT),
        VB_LIGA(14015, ConfiguracaoPAF_Encerrantes),
        VB_LIGA(14016, ConfiguracaoPAF_PostosCombustiveis),
        VB_LIGA(14017, ConfiguracaoPAF_BaresRestaurantes),
        VB_LIGA(14018, ConfiguracaoPAF_FarmaciaManipulacao),
        VB_LIGA(14019, ConfiguracaoPAF_EmiteDAVOS),
        VB_LIGA(14020, ConfiguracaoPAF_EmiteContaCliente),
        VB_LIGA(14021, ConfiguracaoPAF_TransportePassageiros),
        VB_LIGA(14022, ConfiguracaoPAF_PostoPedagio),
        VB_LIGA(14023, ConfiguracaoPAF_EstacionamentoMoteis),
        VB_LIGA(14024, ConfiguracaoPAF_PrestServCinemasEspetaculos),
        VB_LIGA(14026, ConfiguracaoPAF_NotaManualTelaDiversa),
        VB_LIGA(14027, ConfiguracaoPAF_NotaManualTelaCupom),
        VB_LIGA(14032, ConfiguracaoPAF_ImprimirCodBarrasPV),
    };
    return ligacoes;
}

bool IgualSemCaixa(const std::string& a, const char* b) {
    const std::string outro(b);
    // The sizes are compared first because std::equal reads as many characters from the second
    // text as the first one has.
    return a.size() == outro.size() &&
           std::equal(a.begin(), a.end(), outro.begin(), [](char x, char y) {
               // toupper is undefined for negative values other than EOF, which a plain char can
               // hold for accented letters, hence the casts.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Each value equals its position, and the range 0 to 4 is also tested in Mostra and Guarda; a
// further profile means changing those limits too.
const std::array<LogicaConfiguracaoPAF::Perfil, 5>& LogicaConfiguracaoPAF::Perfis() {
    static const std::array<Perfil, 5> perfis = {{
        {"ND", 0},
        {"W", 1},
        {"X", 2},
        {"Y", 3},
        {"Z", 4},
    }};
    return perfis;
}

// The size is part of the type: too many entries don't compile, but too few leave trailing ones
// with control 0 and a null text.
const std::array<LogicaConfiguracaoPAF::Caixa, 26>& LogicaConfiguracaoPAF::Caixas() {
    static const std::array<Caixa, 26> caixas = {{
        {14049, "Realizar Registro de Pré-Venda (Req. IV - Item 2)"},
        {14003, "Impressão de DAV (Req. VI - Item 1)"},
        {14004, "Registro de lançamento de mesa ou conta cliente (Req. IV - Item 5)"},
        {14005, "PAF-ECF com MINAS LEGAL (p/ estado MG) (Req. IX - Item 2)"},
        {14006, "PAF-ECF com CUPOM MANIA (p/ estado RJ) (Req. IX - Item 2a)"},
        {14007, "PAF-ECF com NOTA LEGAL (p/ estado DF) (Req. IX - Item 2b)"},
        {14008, "PAF-ECF com PARAÍBA LEGAL (p/ estado PB) (Req. IX - Item 2c)"},
        {14009, "Imprimir CPF/CNPJ do adquirente (p/ estado DF) (Req. X)"},
        {14010, "Troco cartão (p/ estado SC) (Req. XVI - Item 4 - Alínea a1)"},
        {14011, "Consulta de preço - Totalizar itens (Req. XX - Item 1)"},
        {14012, "Consulta de preço - Transformar em PV (Req. XX - Item 1)"},
        {14013, "Consulta de preço - Utilizar inf. p/ imprimir DAV (Req. XX - Item 1)"},
        {14014, "Executa recomposição de GT se ocorrido inc. do CRO (Req. XXIV - Item 7)"},
        {14015, "Controle de encerrantes (Req. XXV - Item 1)"},
        {14016, "Req. específico para postos de combustíveis (BLOCO II)"},
        {14017, "Req. para bares, restaurantes e similares (BLOCO III)"},
        {14018, "Requisito para farmácia de manipulação (BLOCO IV)"},
        {14019, "Emissão DAV-OS (Req. LI - Item 1)"},
        {14020, "Emissão de Conta de cliente (Req. LII - Item 1)"},
        {14021, "Requisito para transporte de passageiros (BLOCO VI)"},
        {14022, "Requisito para Posto de pedágio (BLOCO VII)"},
        {14023, "Requisito p/ estacionamento, motéis etc. (BLOCO VII)"},
        {14024, "Requisito para Prest. Serv. Cinemas, espet. etc. (BLOCO IX)"},
        {14026, "Informar Nota Manual Tela Diversa (Req. XXVIII - Item 7)"},
        {14027, "Informar Nota Manual Tela Cupom (Req. XXVIII - Item 8)"},
        {14032, "Imprimir Cod. Barras PV (Req. V - Item 11)"},
    }};
    return caixas;
}

// The text must match exactly, so "mg" or an empty text ends at 0, the "ND" profile.
uint8_t LogicaConfiguracaoPAF::PerfilPadrao(const std::string& uf) {
    if (uf == "BA") return 4;
    if (uf == "MG") return 2;
    if (uf == "ES" || uf == "PB") return 3;
    for (const char* w : {"AM", "DF", "GO", "MA", "MS", "PE", "RJ", "RR", "SC", "TO"}) {
        if (uf == w) return 1;
    }
    return 0;
}

void LogicaConfiguracaoPAF::Mostra(const CQHDadosMestreFilial& filial,
                                   ValoresControles& valores) const {
    valores.SetTexto(IDC_UF, filial.GetUFFilial());
    const uint8_t perfil = filial.GetConfiguracaoPAF_Perfil();
    // A stored profile above 4 is shown as no selection. Guarda then skips it, so opening and
    // applying the page keeps the unknown value.
    valores.SetValor(IDC_PERFIL, perfil <= 4 ? perfil : kSemPerfil);
    MostraLigacoes(LigacoesCaixas(), filial, valores);
    // Anything other than 0 counts as on-line, and Guarda writes only 0 or 1: a stored 2 becomes 1
    // once the page is applied.
    const bool standAlone = filial.GetConfiguracaoPAF_TipoFuncionamentoRede() == 0;
    valores.Marca(IDC_STAND_ALONE, standAlone);
    valores.Marca(IDC_ON_LINE, !standAlone);
    const bool ecf = filial.GetConfiguracaoPAF_EquipamentoEmissorDAV() == 0;
    valores.Marca(IDC_DAV_ECF, ecf);
    valores.Marca(IDC_DAV_NAO_FISCAL, !ecf);
}

void LogicaConfiguracaoPAF::Guarda(const ValoresControles& valores,
                                   CQHDadosMestreFilial& filial) const {
    filial.SetUFFilial(valores.Texto(IDC_UF));
    const int64_t perfil = valores.Valor(IDC_PERFIL);
    // The range is checked before the cast, since kSemPerfil (-1) would turn into 255 as a
    // uint8_t.
    if (perfil >= 0 && perfil <= 4) filial.SetConfiguracaoPAF_Perfil(static_cast<uint8_t>(perfil));
    GuardaLigacoes(LigacoesCaixas(), valores, filial);
    // Only one button of each pair is read; with neither marked the record gets 0, which Mostra
    // shows as stand-alone and ECF.
    filial.SetConfiguracaoPAF_TipoFuncionamentoRede(valores.Marcado(IDC_ON_LINE) ? 1 : 0);
    filial.SetConfiguracaoPAF_EquipamentoEmissorDAV(valores.Marcado(IDC_DAV_NAO_FISCAL) ? 1 : 0);
}

void LogicaConfiguracaoPAF::DefinicaoPadrao(ValoresControles& valores) const {
    const std::string uf = valores.Texto(IDC_UF);
    const uint8_t perfil = PerfilPadrao(uf);
    valores.SetValor(IDC_PERFIL, perfil);
    // These two groups get the same values whatever the state; only the boxes further down depend
    // on it.
    for (int c : {14049, 14003, 14019}) valores.SetValor(c, 1);
    for (int c : {14004, 14010, 14011, 14012, 14013, 14014, 14015, 14016, 14017, 14018, 14020,
                  14021, 14022, 14023, 14024}) {
        valores.SetValor(c, 2);
    }
    // Case is ignored here, unlike in PerfilPadrao. "DF" ticks both 14007 and 14009, while a state
    // outside these four unticks all five boxes.
    valores.Marca(14005, IgualSemCaixa(uf, "MG"));
    valores.Marca(14006, IgualSemCaixa(uf, "RJ"));
    valores.Marca(14007, IgualSemCaixa(uf, "DF"));
    valores.Marca(14008, IgualSemCaixa(uf, "PB"));
    valores.Marca(14009, IgualSemCaixa(uf, "DF"));
    // Follows the profile just computed, so 14026 and 14027 are always opposites. "MG" (2) gives
    // off, on and 14032 on; "PB" (3) gives on, off and 14032 off; "BA" (4) gives on, off and 14032
    // on.
    valores.Marca(14026, perfil == 3 || perfil == 4);
    valores.Marca(14027, perfil <= 2);
    valores.Marca(14032, perfil != 3);
    // Both buttons of each pair are set, so an earlier choice doesn't stay marked beside the
    // default.
    valores.Marca(IDC_STAND_ALONE, true);
    valores.Marca(IDC_ON_LINE, false);
    valores.Marca(IDC_DAV_ECF, perfil == 3);
    valores.Marca(IDC_DAV_NAO_FISCAL, perfil != 3);
}
