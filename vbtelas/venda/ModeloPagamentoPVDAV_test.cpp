// The payment plan and desired value dialogs' logic over the DAV rules on the
// in-memory back end.
#include "vbtelas/venda/ModeloPagamentoPVDAV.h"

#include <gtest/gtest.h>

#include <fstream>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/ConsultaTeste.h"
#include "vbtelas/venda/ModeloValorDesejadoPVDAV.h"

namespace {

using M = ModeloPagamentoPVDAV;

// Turns cents into CY, which counts 1/10000: Cy(10000) is 1000000 units, or 100.00.
CY Cy(int64_t centavos) {
    CY c{};
    c.int64 = centavos * 100;
    return c;
}

constexpr uint32_t kFilial = 1;
constexpr uint32_t kUsuario = 9;
constexpr uint32_t kCondicaoDuas = 14;  // two of 50 %, 30 days apart

// Runs the model over the real DAV rules, with records served by the test back end. The general
// and branch records are members so that a test can change one field and define the record again.
class ModeloPagamentoPVDAVTest : public ConsultaTeste {
protected:
    void SetUp() override {
        // The base class goes first, because the folder and the back end used below come from it.
        ConsultaTeste::SetUp();
        ASSERT_EQ(regras.Inicializa("EMP01", kUsuario, 1), 0);
        // Opened for appending, so that messages already in the file are kept; binary mode writes
        // the line ends as given. The temporary stream closes at the end of the statement, so the
        // text is on disk before a test asks for it.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app)
            << "000138 Mensagem 138\r\n000139 Mensagem 139\r\n000151 Mensagem 151\r\n";
        // The defaults' conditions are single payments; 14 has two.
        for (uint32_t numero : {kCondicaoDuas, 21u, 22u, 23u}) {
            CQHDadosCondicaoPagto c;
            c.SetPonteiroCondicaoPagto(numero);
            // Condition 14 falls due after 30 and 60 days, the others at once.
            const std::vector<uint32_t> dias =
                numero == kCondicaoDuas ? std::vector<uint32_t>{30, 60} : std::vector<uint32_t>{0};
            for (uint32_t d : dias) {
                CQHDadosCondicaoPagtoParcela p;
                // The share is a percentage with four decimals: 1000000 (100 %) for a single
                // payment, 500000 (50 %) for each of two.
                p.SetPercentualParcela(CyDe(10000 * 100 / static_cast<int64_t>(dias.size())));
                p.SetQtdDias(d);
                c.AdicionaParcela(p);
            }
            dados.DefineRegistro(numero, c);
        }
        // General defaults are 21 and 31, the branch's 22 and 32, and the customer's, set in the
        // test of defaults, 23 and 33. The number found in the fields thus tells which level it
        // came from.
        mestre.SetPonteiroCondicaoPagto(21);
        mestre.SetPonteiroFormaPagto(31);
        dados.DefineRegistro(0u, mestre);
        filial.SetPonteiroCondicaoPagto(22);
        filial.SetPonteiroFormaPagto(32);
        dados.DefineRegistro(kFilial, filial);
    }
    // Has no instalments, so opening it takes the path of the defaults.
    static CQHDadosPVDAV Documento(int64_t centavos = 10000) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
        d.SetPonteiroFilial(kFilial);
        d.SetVlrTotalItens(Cy(centavos));
        return d;
    }
    // Model and rules share one set of connections, as the model's error lookup allows for. The
    // model keeps a raw pointer to the rules and must not outlive the fixture; the document is
    // copied, so a temporary will do.
    std::unique_ptr<M> Abre(const CQHDadosPVDAV& d) {
        auto m = std::make_unique<M>(regras.GetConexoes(), kUsuario);
        m->SetTrataDados(&regras);
        m->SetDadosPVDAV(&d);
        m->Abre();
        return m;
    }

    CQHTrataDadosDAV regras;
    CQHDadosMestre mestre;
    CQHDadosMestreFilial filial;
};

struct CasoPadrao {
    const char* nome;
    // Zero stands for a document without customer.
    uint32_t cliente;
    bool diferenciado;
    uint32_t condicao;
    uint32_t forma;
};

class PadroesPagamento : public ModeloPagamentoPVDAVTest,
                         public ::testing::WithParamInterface<CasoPadrao> {};

TEST_P(PadroesPagamento, ClienteFilialOuGeral) {
    const CasoPadrao& caso = GetParam();
    CQHDadosCliente cliente;
    cliente.SetPonteiroCondicaoPagamento(23);
    cliente.SetPonteiroFormaPagamento(33);
    dados.DefineRegistro(5u, cliente);
    // The branch is defined again with its flag before Abre reads it.
    filial.SetUtilizaPagamentoDiferenciado(caso.diferenciado ? 1 : 0);
    dados.DefineRegistro(kFilial, filial);
    CQHDadosPVDAV d = Documento();
    d.SetPonteiroCliente(caso.cliente);
    auto m = Abre(d);
    EXPECT_TRUE(m->GetEditavel());
    EXPECT_EQ(m->GetCampos().condicao, caso.condicao);
    EXPECT_EQ(m->GetCampos().forma, caso.forma);
    EXPECT_EQ(m->GetCampos().totalItens.int64, Cy(10000).int64);
    // A document without customer never reads customer 0.
    EXPECT_EQ(dados.Chamadas("LeCliente"), caso.cliente ? 1 : 0);
    EXPECT_TRUE(apresentador.fatais.empty());
}

// The first row has differentiated payment switched on too, which shows that the customer's values
// win over the branch's. The last function names each case; GoogleTest wants such names unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ModeloPagamentoPVDAV, PadroesPagamento,
                         ::testing::Values(CasoPadrao{"DoCliente", 5, true, 23, 33},
                                           CasoPadrao{"SemClienteDaFilialDiferenciada", 0, true, 22,
                                                      32},
                                           CasoPadrao{"SemClienteGeral", 0, false, 21, 31}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModeloPagamentoPVDAVTest, PlanoGravadoAbreComoEstaEEditavelSoPendente) {
    CQHDadosPVDAV d = Documento();
    // Running the rules directly gives the document its two instalments, which is what makes Abre
    // treat the plan as saved.
    regras.AtualizaCondicaoPagto(kCondicaoDuas, &d);
    // Form 34 belongs to no default, so finding it in the fields proves that it came from the
    // document.
    d.SetPonteiroFormaPagto(34);
    ASSERT_EQ(d.GetQuantidadeParcela(), 2);
    struct Caso {
        uint8_t situacao;
        uint32_t quemGerou;
        bool editavel;
    };
    // Status 0 and status 1 can be edited. Status 8 lacks the pending bit, and in the last row
    // origin 7 locks a plan that is still pending.
    for (const Caso& c :
         std::vector<Caso>{{0, 0, true}, {1, 0, true}, {8, 0, false}, {1, 7, false}}) {
        d.SetSituacao(c.situacao);
        d.SetPonteiroQuemGerou(c.quemGerou);
        auto m = Abre(d);
        EXPECT_EQ(m->GetEditavel(), c.editavel) << int(c.situacao) << " " << c.quemGerou;
        EXPECT_EQ(m->GetCampos().condicao, kCondicaoDuas);
        EXPECT_EQ(m->GetCampos().forma, 34u);
        EXPECT_EQ(m->GetCampos().totalAPagar.int64, Cy(10000).int64);
        EXPECT_EQ(m->GetDadosPVDAV()->GetQuantidadeParcela(), 2);
    }
    // The general record was not read in any row, so no default took part.
    EXPECT_EQ(dados.Chamadas("LeMestre"), 0);
}

TEST_F(ModeloPagamentoPVDAVTest, DescontoEspecialPelaPermissaoDoTipo) {
    struct Caso {
        uint8_t tipo;
        uint8_t pv, dav, os;
        bool habilitado;
    };
    // Types 1, 2 and 4 look at the first, second and third permission. Rows two and five grant
    // just the permissions of the other types, and type 7 is refused with all three granted.
    for (const Caso& c : std::vector<Caso>{{1, 1, 0, 0, true},
                                           {1, 0, 1, 1, false},
                                           {2, 0, 1, 0, true},
                                           {4, 0, 0, 1, true},
                                           {4, 1, 1, 0, false},
                                           {7, 1, 1, 1, false}}) {
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_ConcederDescontoEspecialPV(c.pv);
        p.SetPermissao_ConcederDescontoEspecialDAV(c.dav);
        p.SetPermissao_ConcederDescontoEspecialDAVOS(c.os);
        dados.DefineRegistro(kUsuario, p);
        // Without emptying the buffer, a row could be answered with the permission record of the
        // row before.
        regras.GetConexoes()->LimparBuffer();
        CQHDadosPVDAV d = Documento();
        d.SetTipoPVDAV(c.tipo);
        auto m = Abre(d);
        EXPECT_EQ(m->DescontoEspecialHabilitado(), c.habilitado) << int(c.tipo);
    }
}

TEST_F(ModeloPagamentoPVDAVTest, CondicaoComTotalZeroNaoRecalcula) {
    // With a general condition of 0 opening creates no instalments, so the counts below come from
    // MudaCondicao alone.
    mestre.SetPonteiroCondicaoPagto(0);
    dados.DefineRegistro(0u, mestre);
    auto vazio = Abre(Documento(0));
    vazio->MudaCondicao(kCondicaoDuas);
    EXPECT_EQ(vazio->GetDadosPVDAV()->GetQuantidadeParcela(), 0);
    auto cheio = Abre(Documento(10000));
    cheio->MudaCondicao(kCondicaoDuas);
    EXPECT_EQ(cheio->GetDadosPVDAV()->GetQuantidadeParcela(), 2);
}

TEST_F(ModeloPagamentoPVDAVTest, DescontoEspecialEPercentualRecalculamSoQuandoMudam) {
    auto m = Abre(Documento());
    m->MudaCondicao(kCondicaoDuas);
    // 100.00 less 10.00 leaves 90.00.
    m->SaiDescontoEspecial(Cy(1000));
    EXPECT_EQ(m->GetCampos().totalAPagar.int64, Cy(9000).int64);
    // The same 10.00 now reads as 10 % of 100.00, which gives 90.00 again; the check on the kind
    // is what shows the switch took place.
    m->ClicaPercentual(true);  // 10,00 %
    EXPECT_EQ(m->GetCampos().totalAPagar.int64, Cy(9000).int64);
    EXPECT_EQ(m->GetDadosPVDAV()->GetTipoDescontoDigitado(), CQHDadosPVDAV::kDescontoPercentual);
    // As a percentage, 20.00 takes 20.00 off 100.00 and leaves 80.00.
    m->SaiDescontoEspecial(Cy(2000));
    EXPECT_EQ(m->GetCampos().totalAPagar.int64, Cy(8000).int64);
}

TEST_F(ModeloPagamentoPVDAVTest, AlterarParcelaEOkComFocoNoCampoDoErro) {
    auto m = Abre(Documento());
    m->MudaCondicao(kCondicaoDuas);
    EXPECT_FALSE(m->AlteraParcela());  // no row selected: nothing
    EXPECT_TRUE(Mensagens().empty());
    m->SelecionaParcela(0);
    // Half of 100.00, since condition 14 splits the total evenly.
    EXPECT_EQ(m->GetCampos().valorParcela.int64, Cy(5000).int64);
    EXPECT_TRUE(m->ConteudoGridHabilitado());
    m->GetCampos().valorParcela = Cy(0);
    EXPECT_FALSE(m->AlteraParcela());
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{138}));
    // Selecting the row again reloads 50.00 from the document, over the refused zero.
    m->SelecionaParcela(0);
    m->GetCampos().valorParcela = Cy(3000);
    EXPECT_TRUE(m->AlteraParcela());
    EXPECT_EQ(m->GetCampos().parcela, "");
    EXPECT_EQ(m->GetParcelaSelecionada(), -1);
    EXPECT_EQ(m->GetDadosPVDAV()->GetRefParcela(0).GetVlrParcela().int64, Cy(3000).int64);
    // The rules move the difference to the other instalment: 100.00 - 30.00 = 70.00.
    EXPECT_EQ(m->GetDadosPVDAV()->GetRefParcela(1).GetVlrParcela().int64, Cy(7000).int64);

    // Earlier warnings are dropped so that the next check sees the one from Confirma alone.
    apresentador.caixas.clear();
    EXPECT_EQ(m->Confirma(0, 0), M::IDC_CONDICAO);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{139}));
    // The altered split of 30.00 and 70.00 passes validation once condition and form are given.
    EXPECT_EQ(m->Confirma(kCondicaoDuas, 31), 0);
    EXPECT_EQ(m->GetDadosPVDAV()->GetPonteiroFormaPagto(), 31u);
}

TEST_F(ModeloPagamentoPVDAVTest, ValorDesejadoDaODescontoAteOMaximo) {
    ModeloValorDesejadoPVDAV m;
    m.SetValorMaximo(Cy(1000));
    EXPECT_TRUE(m.Confirma(Cy(1000)));
    EXPECT_EQ(m.GetValorDesconto().int64, 0);
    EXPECT_TRUE(m.Confirma(Cy(750)));
    EXPECT_EQ(m.GetValorDesconto().int64, Cy(250).int64);
    EXPECT_FALSE(m.Confirma(Cy(1001)));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 151);
    EXPECT_EQ(m.GetValorDesconto().int64, Cy(250).int64);
}

}  // namespace
