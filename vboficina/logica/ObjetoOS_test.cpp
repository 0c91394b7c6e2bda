/*
 * Tests LogicaObjetoOS without a window: showing a record, collecting it back, changing the kind,
 * choosing equipment and mapping refused fields to controls. Most cases build a record, let the
 * logic show it, change the panel and look at the record's first element. The validation case
 * links the business rules to the screen: the field number left in the last error is passed to
 * ControleDoCampo. That case needs the test access installed before the rules are initialised.
 */
#include "vboficina/logica/ObjetoOS.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vboficina/logica/GravacaoOS.h"

namespace {

// A filled automobile element. Make 11 and model 12 differ so that a swap would show, and 77 sits
// in a field the panel doesn't carry, which reveals whether collecting disturbs the rest of the
// element.
CQHDadosPVDAVInfoOS Automovel() {
    CQHDadosPVDAVInfoOS os;
    os.SetTipoItemConserto(kObjetoAutomovel);
    os.SetPlaca("ABC1D23");
    os.SetRenavam("0123456789");
    os.SetAno(2019);
    os.SetPonteiroMarca(11);
    os.SetPonteiroModelo(12);
    os.SetChaveCompostaSubstituido(77);
    return os;
}

}  // namespace

// A record without InfoOS is shown with one empty element added.
TEST(LogicaObjetoOS, ShowingARecordWithoutObjectAddsAnEmptyElement) {
    CQHDadosPVDAV trabalho;
    LogicaObjetoOS objeto;
    objeto.MostraInfoOS(&trabalho);
    ASSERT_EQ(trabalho.GetQuantidadeInfoOS(), 1);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetTipoItemConserto(), 0);
    EXPECT_EQ(objeto.Tipo(), 0) << "no kind selected";
    // The second call finds the element added by the first and must reuse it, so the count stays
    // at 1.
    objeto.MostraInfoOS(&trabalho);
    EXPECT_EQ(trabalho.GetQuantidadeInfoOS(), 1) << "only when there is none";
}

TEST(LogicaObjetoOS, ShownAndCollectedBackUnchanged) {
    CQHDadosPVDAV trabalho;
    trabalho.AdicionaInfoOS(Automovel());
    LogicaObjetoOS objeto;
    objeto.MostraInfoOS(&trabalho);
    EXPECT_EQ(objeto.Tipo(), kObjetoAutomovel);
    EXPECT_EQ(objeto.Painel().placa, "ABC1D23");
    EXPECT_EQ(objeto.Painel().ano, 2019);
    // Only the plate is edited in the panel. The other values checked below must therefore have
    // travelled from the record to the panel and back.
    objeto.Painel().placa = "XYZ9A87";
    objeto.ColetaInfoOS(&trabalho);
    const CQHDadosPVDAVInfoOS& os = trabalho.GetRefInfoOS(0);
    EXPECT_EQ(os.GetPlaca(), "XYZ9A87");
    EXPECT_EQ(os.GetRenavam(), "0123456789");
    EXPECT_EQ(os.GetPonteiroModelo(), 12u);
    EXPECT_EQ(os.GetChaveCompostaSubstituido(), 77u) << "other fields left as they were";
}

TEST(LogicaObjetoOS, ChangingTheKindEmptiesTheShownPanel) {
    CQHDadosPVDAV trabalho;
    trabalho.AdicionaInfoOS(Automovel());
    LogicaObjetoOS objeto;
    objeto.MostraInfoOS(&trabalho);
    // The panel holds the automobile's values at this point, so equality with a default PainelOS
    // proves they were dropped.
    objeto.TrocaPainel(kObjetoEquipamento);
    EXPECT_EQ(objeto.Tipo(), kObjetoEquipamento);
    EXPECT_EQ(objeto.Painel(), PainelOS());
    objeto.Painel().numeroSerie = "SN1";
    objeto.TrocaPainel(kObjetoAutomovel);
    EXPECT_EQ(objeto.Painel(), PainelOS()) << "typed values are lost with the kind";
    // 3 is 1 | 2, which would pass if kinds were treated as bits; it selects no panel instead.
    objeto.TrocaPainel(3);
    EXPECT_EQ(objeto.Tipo(), 0) << "no panel for any other value";
    // Collecting returns early for kind 0, so the record keeps kind 4 from Automovel() although
    // the panel has changed three times since.
    objeto.ColetaInfoOS(&trabalho);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetTipoItemConserto(), kObjetoAutomovel)
        << "nothing stored without a panel";
}

TEST(LogicaObjetoOS, EquipmentFillsMakeAndModelAndClearsThem) {
    const std::map<uint32_t, std::pair<uint32_t, uint32_t>> equipamentos = {{1, {1, 2}},
                                                                            {2, {3, 4}}};
    // Stands in for the equipment lookup. On an unknown key it returns false and leaves both
    // outputs untouched, so the zeros expected below come from EscolheEquipamento itself.
    const LeMarcaModeloEquipamento le = [&](uint32_t e, uint32_t* marca, uint32_t* modelo) {
        const auto i = equipamentos.find(e);
        if (i == equipamentos.end()) return false;
        *marca = i->second.first;
        *modelo = i->second.second;
        return true;
    };
    LogicaObjetoOS objeto;
    objeto.TrocaPainel(kObjetoEquipamento);
    objeto.EscolheEquipamento(2, le);
    EXPECT_EQ(objeto.Painel().marca, 3u);
    EXPECT_EQ(objeto.Painel().modelo, 4u);
    objeto.EscolheEquipamento(0, le);
    EXPECT_EQ(objeto.Painel().marca, 0u);
    EXPECT_EQ(objeto.Painel().modelo, 0u);
    // Equipment 1 first sets make 1 and model 2. Without this step the fields would already be 0
    // and the check after equipment 9 would prove nothing.
    objeto.EscolheEquipamento(1, le);
    objeto.EscolheEquipamento(9, le);
    EXPECT_EQ(objeto.Painel().marca, 0u) << "an unknown equipment clears them";
    objeto.EscolheEquipamento(1, le);
    objeto.Painel().numeroSerie = "SN-9";
    // This record starts without an element, so ColetaInfoOS has to add one before storing kind 2
    // and the positions 1, 1 and 2.
    CQHDadosPVDAV trabalho;
    objeto.ColetaInfoOS(&trabalho);
    ASSERT_EQ(trabalho.GetQuantidadeInfoOS(), 1);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetTipoItemConserto(), kObjetoEquipamento);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetPonteiroEquipamento(), 1u);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetPonteiroMarca(), 1u);
    EXPECT_EQ(trabalho.GetRefInfoOS(0).GetPonteiroModelo(), 2u);
}

namespace {

// The using declarations make the two checks public here, so that each can be called alone,
// without saving a whole document.
class RegrasOS : public CQHTrataDadosDAVOS {
public:
    using CQHTrataDadosDAVOS::ValidaAutomovel;
    using CQHTrataDadosDAVOS::ValidaEquipProd;
};

}  // namespace

// The rules check the object in a fixed order; each refusal's field puts
// the focus on its control in the general tab.
TEST(LogicaObjetoOS, ObjectChecksInOrderWithTheirFocus) {
    // Has to exist before Inicializa and stay alive for the whole test, since the rules work
    // through the access it installs.
    CInstalaAcessoTeste instala;
    RegrasOS regras;
    ASSERT_EQ(regras.Inicializa("EMP01", 9, 1), 0);
    // A reference to the last error, bound once: every later refusal is read through it, so its
    // code and field must be checked before the next rule is called.
    const CQHDadosErro& erro = *regras.GetConexoes()->GetUltimoErro();

    // Only the renavam typed: the plate is refused first, then each field
    // in turn as the previous one is filled.
    CQHDadosPVDAVInfoOS os;
    os.SetTipoItemConserto(kObjetoAutomovel);
    // Each row pairs a refusal with its cure: message 461 names field 20, which maps to control
    // 1107, and preenche then fills the renavam. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    const struct {
        uint32_t mensagem;
        uint16_t campo;
        int controle;
        void (*preenche)(CQHDadosPVDAVInfoOS&);
    } passos[] = {
        {461, 20, 1107, [](CQHDadosPVDAVInfoOS& o) { o.SetRenavam("0123456789"); }},
        {462, 21, 1105, [](CQHDadosPVDAVInfoOS& o) { o.SetPlaca("ABC1D23"); }},
        {463, 22, 1104, [](CQHDadosPVDAVInfoOS& o) { o.SetAno(2019); }},
        {464, 23, 1106, [](CQHDadosPVDAVInfoOS& o) { o.SetPonteiroMarca(11); }},
        {465, 24, 1108, [](CQHDadosPVDAVInfoOS& o) { o.SetPonteiroModelo(12); }},
    };
    LogicaObjetoOS objeto;
    // Fields 20 to 24 map to a control only while the automobile panel is shown; with another kind
    // the loop would get 0.
    objeto.TrocaPainel(kObjetoAutomovel);
    for (const auto& p : passos) {
        EXPECT_FALSE(regras.ValidaAutomovel(&os)) << p.mensagem;
        EXPECT_EQ(erro.GetCodigoErro(), p.mensagem);
        EXPECT_EQ(erro.GetCampoErro(), p.campo);
        EXPECT_TRUE(CampoDaPaginaGeral(p.campo));
        EXPECT_EQ(objeto.ControleDoCampo(p.campo), p.controle);
        // Filled after the checks, so the next pass gets beyond this field and is refused at the
        // following one.
        p.preenche(os);
    }
    EXPECT_TRUE(regras.ValidaAutomovel(&os));
    // Every other field is filled by now, so refusal 462 can only come from the spaces in the
    // plate.
    os.SetPlaca("   ");
    EXPECT_FALSE(regras.ValidaAutomovel(&os)) << "a blank plate is none";
    EXPECT_EQ(erro.GetCodigoErro(), 462u);

    // Only the kind is set. The refusal is about the serial number, and once that is filled the
    // same object passes with its product position still 0.
    CQHDadosPVDAVInfoOS produto;
    produto.SetTipoItemConserto(kObjetoProduto);
    EXPECT_FALSE(regras.ValidaEquipProd(&produto));
    EXPECT_EQ(erro.GetCodigoErro(), 466u);
    EXPECT_EQ(erro.GetCampoErro(), 25);
    // Field 25 is the serial number in two panels, so the same field number gives 1099 for a
    // product and 1093 for equipment.
    objeto.TrocaPainel(kObjetoProduto);
    EXPECT_EQ(objeto.ControleDoCampo(25), 1099);
    objeto.TrocaPainel(kObjetoEquipamento);
    EXPECT_EQ(objeto.ControleDoCampo(25), 1093);
    EXPECT_EQ(objeto.ControleDoCampo(21), 0) << "no plate in the equipment panel";
    produto.SetNumeroSerie("SN");
    EXPECT_TRUE(regras.ValidaEquipProd(&produto)) << "the product itself is not required";
}

TEST(LogicaObjetoOS, HeaderFieldsFocusTheirControls) {
    // No kind is chosen: header fields have their controls whatever the panel, while field 5 has
    // none and gives 0.
    LogicaObjetoOS objeto;
    EXPECT_EQ(objeto.ControleDoCampo(2), 1047);
    EXPECT_EQ(objeto.ControleDoCampo(3), 1042);
    EXPECT_EQ(objeto.ControleDoCampo(4), 1041);
    EXPECT_EQ(objeto.ControleDoCampo(19), 1046);
    EXPECT_EQ(objeto.ControleDoCampo(5), 0);
}
