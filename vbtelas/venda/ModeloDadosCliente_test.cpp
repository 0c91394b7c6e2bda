/*
 * Exercises the customer dialog against a real engine and coupon: the order of the refusals, what
 * OK stores or removes, what Cancel keeps, and how the person kind affects mask, validator and
 * enabled fields. Each test opens the dialog first and then types, because Abre overwrites the
 * fields, and picks the person kind before the number, because changing it empties that field.
 */
#include "vbtelas/venda/ModeloDadosCliente.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloDadosCliente;
using T = ModeloDadosCliente::TipoPessoa;

// The check digits hold: 529982247 with weights 10 to 2 sums 295, remainder 9 by 11, and 11 - 9 =
// 2; with that 2 appended, weights 11 to 2 sum 347, remainder 6, giving 5.
constexpr const char* kCpfValido = "529.982.247-25";
// Here 112223330001 with weights 5 to 2 and then 9 to 2 sums 102, remainder 3, giving 8; with the
// 8 appended and weights starting at 6 the sum is 120, remainder 10, giving 1.
constexpr const char* kCnpjValido = "11.222.333/0001-81";

class ModeloDadosClienteTest : public PainelVendaTeste {
protected:
    // Stores the branch and general records that decide whether a name is required. Call it before
    // Inicia, so the engine starts with them.
    void Exigencias(uint8_t diferenciados, uint8_t filialExige, uint8_t geralExige) {
        CQHDadosMestreFilial filial;
        filial.SetCupomFiscalParametrosDiferenciados(diferenciados);
        filial.SetCupomFiscalExigirNomeCliente(filialExige);
        dados.DefineRegistro(kFilial, filial);
        mestre.SetCupomFiscalExigirNomeCliente(geralExige);
        dados.DefineRegistro(0u, mestre);
    }
};

TEST_F(ModeloDadosClienteTest, ValidarDadosEmOrdem) {
    struct Caso {
        const char* nome;
        T tipo;
        const char* cpfCnpj;  // typed into the field (digits only)
        const char* nomeCliente;
        uint8_t diferenciados, filialExige, geralExige;
        int32_t mensagem;  // 0: accepted
        int foco;
    };
    // Each wrong number differs from a valid one only in its last digit, so only the check digit
    // can cause message 729. The last rows cross the branch and general settings; the branch's
    // requirement counts only when its differentiated flag is 1.
    const Caso casos[] = {
        {"tudo vazio", T::Fisica, "", "", 0, 0, 1, 0, 0},
        {"nome sem CPF", T::Fisica, "", "FULANO", 0, 0, 0, 205, M::IDC_CPF_CNPJ},
        {"nome sem CNPJ", T::Juridica, "", "FULANO", 0, 0, 0, 205, M::IDC_CPF_CNPJ},
        {"Exterior sem CPF", T::Exterior, "", "JOHN", 0, 0, 1, 0, 0},
        {"zeros com nome", T::Fisica, "00000000000", "FULANO", 0, 0, 0, 205, M::IDC_CPF_CNPJ},
        {"zeros sozinhos", T::Fisica, "00000000000", "", 0, 0, 1, 0, 0},
        {"digitos errados", T::Fisica, "52998224724", "FULANO", 0, 0, 0, 729, 0},
        {"CNPJ errado", T::Juridica, "11222333000182", "X", 0, 0, 0, 729, 0},
        {"CPF sem nome", T::Fisica, "52998224725", "", 0, 0, 0, 0, 0},
        {"nome exigido pela geral", T::Fisica, "52998224725", "", 0, 0, 1, 163, M::IDC_NOME},
        {"nome exigido pela filial", T::Fisica, "52998224725", "", 1, 1, 0, 163, M::IDC_NOME},
        {"filial dispensa contra a geral", T::Fisica, "52998224725", "", 1, 0, 1, 0, 0},
        {"sem diferenciados vale a geral", T::Fisica, "52998224725", "", 0, 1, 0, 0, 0},
        {"CNPJ valido", T::Juridica, "11222333000181", "EMPRESA", 0, 0, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        Exigencias(c.diferenciados, c.filialExige, c.geralExige);
        Inicia();
        M d(*motor);
        d.Abre(Janela());
        d.SelecionaTipoPessoa(c.tipo);
        // Rows without a number leave the field as the mask set it, which is the state of a field
        // nobody typed in.
        if (*c.cpfCnpj) d.CpfCnpj().SetTextEx(c.cpfCnpj);
        d.GetCampos().nome = c.nomeCliente;
        // Drops boxes shown earlier, so the comparison below sees only those of Confirma.
        apresentador.caixas.clear();
        const bool aceito = d.Confirma();
        EXPECT_EQ(aceito, c.mensagem == 0) << c.nome;
        // At most one message per attempt: the first rule broken ends the validation.
        EXPECT_EQ(Caixas(), c.mensagem ? std::vector<int32_t>{c.mensagem} : std::vector<int32_t>{})
            << c.nome;
        if (!aceito) {
            EXPECT_EQ(d.GetFocoRecusa(), c.foco) << c.nome;
        }
        // Destroys the engine so that the next row starts a new one with its own records.
        motor.reset();
    }
}

TEST_F(ModeloDadosClienteTest, OkGuardaComPontuacaoESubstituiOCliente) {
    Inicia();
    CQHDadosCupomDadosCliente antigo;
    antigo.SetNomeCliente("ANTIGO");
    Cupom().AdicionaCliente(antigo);
    // Two old entries, so the count of 1 expected below shows that both were removed and not just
    // the first.
    Cupom().AdicionaCliente(antigo);
    M d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoDadosCliente);
    d.SelecionaTipoPessoa(T::Juridica);
    d.CpfCnpj().SetTextEx("11222333000181");
    // The outer spaces must be gone from the stored name, while the number keeps the punctuation
    // of the mask.
    d.GetCampos().nome = "  EMPRESA  ";
    d.GetCampos().numero = 12;
    d.GetCampos().uf = "SP";
    ASSERT_TRUE(d.Confirma());
    ASSERT_EQ(Cupom().GetQuantidadeCliente(), 1);
    const CQHDadosCupomDadosCliente& c = Cupom().GetRefCliente(0);
    EXPECT_EQ(c.GetCpfCnpj(), kCnpjValido);
    EXPECT_EQ(c.GetTipoPessoa(), 'J');
    EXPECT_EQ(c.GetExterior(), 0);
    EXPECT_EQ(c.GetNomeCliente(), "EMPRESA");
    EXPECT_EQ(c.GetNumero(), 12u);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloDadosClienteTest, OkVazioRemoveOCliente) {
    Inicia();
    CQHDadosCupomDadosCliente antigo;
    antigo.SetCpfCnpj(kCpfValido);
    antigo.SetNomeCliente("ANTIGO");
    Cupom().AdicionaCliente(antigo);
    M d(*motor);
    d.Abre(Janela());
    // Abre loaded the old customer, so the form is emptied here as a cashier would do before
    // pressing OK.
    d.LimparCampos();
    ASSERT_TRUE(d.Confirma());
    EXPECT_EQ(Cupom().GetQuantidadeCliente(), 0);
}

TEST_F(ModeloDadosClienteTest, CancelarMantemOCliente) {
    Inicia();
    CQHDadosCupomDadosCliente antigo;
    antigo.SetNomeCliente("ANTIGO");
    Cupom().AdicionaCliente(antigo);
    M d(*motor);
    d.Abre(Janela());
    // Changes only the dialog's copy; without Confirma it never reaches the coupon.
    d.GetCampos().nome = "OUTRO";
    d.Cancela();
    EXPECT_EQ(Cupom().GetRefCliente(0).GetNomeCliente(), "ANTIGO");
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloDadosClienteTest, ExteriorSemCpfNaoGuardaZeros) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    d.SelecionaTipoPessoa(T::Exterior);
    EXPECT_FALSE(d.CpfCnpjHabilitado());
    EXPECT_FALSE(d.UFHabilitado());
    // A name alone would get message 205 for the other kinds; a foreign person is exempt.
    d.GetCampos().nome = "JOHN";
    ASSERT_TRUE(d.Confirma());
    const CQHDadosCupomDadosCliente& c = Cupom().GetRefCliente(0);
    EXPECT_EQ(c.GetExterior(), 1);
    EXPECT_EQ(c.GetTipoPessoa(), 'F');
    // The empty masked field reads as zeros, and those must not be stored as a number.
    EXPECT_EQ(c.GetCpfCnpj(), "");
}

TEST_F(ModeloDadosClienteTest, TrocaDeTipoMudaAMascaraEApagaOCampo) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    // The mask is kept in converted form, so the expected one goes through the same conversion.
    EXPECT_EQ(d.CpfCnpj().GetMascara(), ModeloEditMascara::ConverteMascara(M::kMascaraCPF));
    d.CpfCnpj().SetTextEx("52998224725");
    EXPECT_EQ(d.CpfCnpj().GetText(), kCpfValido);
    d.SelecionaTipoPessoa(T::Juridica);
    EXPECT_EQ(d.CpfCnpj().GetMascara(), ModeloEditMascara::ConverteMascara(M::kMascaraCNPJ));
    // The CPF typed above is lost with the change of kind, not carried over into the CNPJ mask.
    EXPECT_FALSE(d.TemCpfCnpj());
    EXPECT_EQ(d.CpfCnpj().GetTipoCritica(), M::kCriticaCNPJ);
    d.SelecionaTipoPessoa(T::Fisica);
    EXPECT_TRUE(d.CpfCnpjHabilitado());
    EXPECT_EQ(d.CpfCnpj().GetTipoCritica(), M::kCriticaCPF);
}

TEST_F(ModeloDadosClienteTest, ReabreEmpresaComCnpjGuardado) {
    Inicia();
    CQHDadosCupomDadosCliente empresa;
    empresa.SetTipoPessoa('J');
    // Stored with punctuation, as OK leaves it, and expected to come back the same through the
    // CNPJ mask.
    empresa.SetCpfCnpj(kCnpjValido);
    empresa.SetNomeCliente("EMPRESA");
    empresa.SetUF("SP");
    Cupom().AdicionaCliente(empresa);
    M d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(d.GetTipoPessoa(), T::Juridica);
    EXPECT_EQ(d.CpfCnpj().GetTipoCritica(), M::kCriticaCNPJ);
    EXPECT_EQ(d.CpfCnpj().GetText(), kCnpjValido);
    EXPECT_EQ(d.GetCampos().nome, "EMPRESA");
    EXPECT_EQ(d.GetCampos().uf, "SP");

    CQHDadosCupomDadosCliente exterior;
    exterior.SetExterior(1);
    exterior.SetNomeCliente("JOHN");
    // The dialog loads only the first entry, so the company has to go before the foreign customer
    // is added.
    Cupom().RemoveTodosCliente();
    Cupom().AdicionaCliente(exterior);
    M e(*motor);
    e.Abre(Janela());
    EXPECT_EQ(e.GetTipoPessoa(), T::Exterior);
    // Both fields start enabled whatever kind was loaded.
    EXPECT_TRUE(e.CpfCnpjHabilitado());
}

}  // namespace
