// The tax-rate and payment-form programming logic over the software printer
// and the in-memory back end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbtelas/menufiscal/LogicaProgramacaoAliquotas.h"
#include "vbtelas/menufiscal/LogicaProgramacaoFormaPagto.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

// Takes hundredths of a percent and stores ten-thousandths: 1800 becomes 180000, which is 18%.
// Values finer than a hundredth need SetAliquota with the raw number.
CQHDadosEmissorECFAliquota Aliquota(int64_t centesimos, uint8_t tipo, const char* codigo = "") {
    CQHDadosEmissorECFAliquota a;
    a.SetAliquota(CyDe(centesimos * 100));
    a.SetTipoAliquota(tipo);
    a.SetCodigoAliquota(codigo);
    return a;
}

// An empty initializer gives an empty list, which the cases use for a printer without rates.
T_Lista<CQHDadosEmissorECFAliquota> Lista(std::initializer_list<CQHDadosEmissorECFAliquota> itens) {
    T_Lista<CQHDadosEmissorECFAliquota> l;
    for (const auto& a : itens) l.Adiciona(a);
    return l;
}

// "valor/tipo/codigo" of each rate, in order.
std::vector<std::string> Textos(const T_Lista<CQHDadosEmissorECFAliquota>& l) {
    std::vector<std::string> t;
    for (int i = 0; i < l.GetQuantidade(); ++i) {
        const auto& a = l.GetRef(i);
        // The value is printed as its raw scaled integer, so a difference of one ten-thousandth
        // shows up in the comparison.
        t.push_back(std::to_string(a.GetAliquota().int64) + "/" +
                    std::to_string(a.GetTipoAliquota()) + "/" + a.GetCodigoAliquota());
    }
    return t;
}

// One row of the comparison table; esperado holds the missing rates in the format of Textos, so
// order and codes are checked along with the values.
struct CasoFaltantes {
    const char* nome;
    T_Lista<CQHDadosEmissorECFAliquota> base, ecf;
    std::vector<std::string> esperado;
};

// The first row gives equal rates different codes, "01" and "T01", and expects nothing missing,
// which pins down that the code takes no part in the match. The other rows vary the kind, the
// value, the repetition and the emptiness of the printer's list.
TEST(LogicaProgramacaoAliquotas, MissingRatesByExactValueAndKindInBaseOrder) {
    const CasoFaltantes casos[] = {
        {"same rates: nothing",
         Lista({Aliquota(1800, 0, "01")}),
         Lista({Aliquota(1800, 0, "T01")}),
         {}},
        {"same value, other kind",
         Lista({Aliquota(1800, 1, "02")}),
         Lista({Aliquota(1800, 0, "T01")}),
         {"180000/1/02"}},
        {"value differs by one ten-thousandth",
         Lista({[] {
             // The helper can only build multiples of 100, so the odd value 180001 is set directly
             // on the finished rate.
             auto a = Aliquota(1800, 0, "03");
             a.SetAliquota(CyDe(180001));
             return a;
         }()}),
         Lista({Aliquota(1800, 0)}),
         {"180001/0/03"}},
        {"duplicates kept in base order",
         Lista({Aliquota(700, 0, "A"), Aliquota(1200, 0, "B"), Aliquota(700, 0, "C")}),
         Lista({Aliquota(1200, 0)}),
         {"70000/0/A", "70000/0/C"}},
        {"empty printer: every base rate",
         Lista({Aliquota(500, 1, "S"), Aliquota(1800, 0, "T")}),
         Lista({}),
         {"50000/1/S", "180000/0/T"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        T_Lista<CQHDadosEmissorECFAliquota> faltantes;
        LogicaProgramacaoAliquotas::Faltantes(c.base, c.ecf, faltantes);
        EXPECT_EQ(Textos(faltantes), c.esperado);
    }
}

// Sets up the printer's record in the base and offers short builders for payment forms. Tests
// without rates still call AliquotasBase with an empty list, because the access does not open for
// a printer that has no record.
class LogicaProgramacao : public MenuFiscalTeste {
protected:
    // The base's rates of the printer's record.
    void AliquotasBase(std::initializer_list<CQHDadosEmissorECFAliquota> itens) {
        CQHDadosEmissorECF emissor;
        // The record is stored under the serial number the software printer reports, which is how
        // opening the access finds it.
        emissor.SetNumeroSerial(kSerie);
        emissor.SetPonteiroECF(kPonteiroECF);
        emissor.SetPonteiroFilial(kFilial);
        emissor.SetNroCaixa(12);
        for (const auto& a : itens) emissor.AdicionaAliquota(a);
        dados.DefineRegistroCodigo(kSerie, emissor);
    }
    // Asks the driver directly instead of going through the logic, so a test can see what the
    // printer holds while the logic's own lists are still the old ones.
    std::vector<std::string> FormasImpressora() {
        REG_VBDRIVER_LISTA_FORMA_PAGAMENTO lista{};
        std::vector<std::string> nomes;
        EXPECT_TRUE(Driver().VerificarFormasPagamentoMFD(lista));
        for (uint32_t i = 0; i < lista.Quantidade; ++i) nomes.emplace_back(lista.Lista[i].Nome);
        // The driver's array belongs to the caller after the read, as in the logic itself.
        delete[] lista.Lista;
        return nomes;
    }
    // With the defaults a form goes by its description and is programmed as not linked; a tef text
    // replaces the name, and a nonzero tipoTEF or cheque makes it linked.
    static CQHDadosFormaPagto Forma(const char* descricao, const char* tef = "",
                                    uint8_t tipoTEF = 0, uint8_t cheque = 0) {
        CQHDadosFormaPagto f;
        f.SetDescricao(descricao);
        f.SetTotalizadorTEF(tef);
        f.SetTipoTEF(tipoTEF);
        f.SetTipoConsultaCheque(cheque);
        return f;
    }
};

// The software printer holds T01 18%, T02 12%, T03 7%, T04 25% and S05 5%.
TEST_F(LogicaProgramacao, ProgramsOnlyTheMissingRatesAndShowsBothLists) {
    // Two of the four rates are already in the printer: 18% of kind 0 matches T01 and 7% matches
    // T03. The 18% of kind 1 and the 9% have no counterpart, so exactly these two must be sent.
    AliquotasBase({Aliquota(1800, 0, "01"), Aliquota(1800, 1, "02"), Aliquota(700, 0, "03"),
                   Aliquota(900, 0, "04")});
    LogicaProgramacaoAliquotas logica(*acesso);
    logica.Abre();
    ASSERT_TRUE(logica.AcessoAberto()) << Aviso();
    EXPECT_EQ(logica.Base().GetQuantidade(), 4);
    const std::vector<std::string> antes = {"180000/0/T01", "120000/0/T02", "70000/0/T03",
                                            "250000/0/T04", "50000/1/S05"};
    EXPECT_EQ(Textos(logica.ECF()), antes);
    EXPECT_TRUE(logica.Programar());
    std::vector<std::string> depois = antes;
    // The new rates follow the five old ones in base order and keep the codes they had in the
    // base, "02" and "04".
    depois.push_back("180000/1/02");
    depois.push_back("90000/0/04");
    EXPECT_EQ(Textos(logica.ECF()), depois);
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The only base rate, 18% of kind 0, matches T01, so the list of missing rates is empty. A fault
// waits on the first ProgramaAliquotas command, and success without a message box shows that no
// such command reached the printer.
TEST_F(LogicaProgramacao, NothingMissingSendsNoCommand) {
    AliquotasBase({Aliquota(1800, 0, "01")});
    LogicaProgramacaoAliquotas logica(*acesso);
    logica.Abre();
    // A command would meet this fault.
    ASSERT_TRUE(controle.FalhaNaChamada("ProgramaAliquotas", 1, 9001));
    EXPECT_TRUE(logica.Programar());
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The warning comes after both lists were read again.
class PresentadorQueLe : public ApresentadorFalso {
public:
    // The hook runs before the box is recorded, so it sees the state at the moment the warning
    // would open.
    int Mostra(const CaixaMensagem& caixa) override {
        if (aoMostrar) aoMostrar();
        return ApresentadorFalso::Mostra(caixa);
    }
    std::function<void()> aoMostrar;
};

// The 9% rate is missing from the printer, so Programar has something to send and meets the fault
// armed for the first command. The test then checks the order: reload, callback, warning.
TEST_F(LogicaProgramacao, FailureWarns351AfterTheReload) {
    AliquotasBase({Aliquota(900, 0, "01")});
    LogicaProgramacaoAliquotas logica(*acesso);
    logica.Abre();
    ASSERT_TRUE(logica.AcessoAberto());
    ASSERT_TRUE(controle.FalhaNaChamada("ProgramaAliquotas", 1, 9001));
    int recargas = 0;
    logica.SetAoRecarregar([&] { ++recargas; });
    // Created after the fixture's presenter, this one receives the warning, which is why the
    // checks below look at ordem.caixas.
    PresentadorQueLe ordem;
    // The start value of -1 tells a warning that never came from one that came before the reload,
    // which would leave 0.
    int recargasNoAviso = -1;
    ordem.aoMostrar = [&] { recargasNoAviso = recargas; };
    EXPECT_FALSE(logica.Programar());
    ASSERT_EQ(ordem.caixas.size(), 1u);
    EXPECT_EQ(ordem.caixas[0].numero, 351);
    EXPECT_EQ(recargasNoAviso, 1);
    // The failed command added nothing: the printer still has its five rates and the base its one,
    // and both lists were filled by the reload.
    EXPECT_EQ(logica.ECF().GetQuantidade(), 5);
    EXPECT_EQ(logica.Base().GetQuantidade(), 1);
}

// Without a record for the printer's serial number the access stays closed in both dialogs. The
// rate list of the printer is empty and programming is refused silently, but the payment forms of
// the base are still listed.
TEST_F(LogicaProgramacao, PrinterUnknownToTheBaseLeavesProgrammingOff) {
    dados.RemoveRegistros<CQHDadosEmissorECF>();
    LogicaProgramacaoAliquotas aliquotas(*acesso);
    aliquotas.Abre();
    EXPECT_FALSE(aliquotas.AcessoAberto());
    EXPECT_EQ(aliquotas.ECF().GetQuantidade(), 0);
    EXPECT_FALSE(aliquotas.Programar());
    dados.DefineRegistro(1u, Forma("Dinheiro"));
    dados.DefineRegistro(2u, Forma("Cheque"));
    LogicaProgramacaoFormaPagto formas(*acesso);
    formas.Abre();
    EXPECT_FALSE(formas.AcessoAberto());
    // Max length 0: no short name matches, every base form listed once.
    EXPECT_EQ(formas.Base().GetQuantidade(), 2);
    // The closed access is checked before the loop, so neither of the two listed forms is sent and
    // no warning appears.
    EXPECT_FALSE(formas.ProgramaTodos());
    EXPECT_TRUE(apresentador.caixas.empty());
}

// Five base forms shrink to two. "Dinheiro" is in the printer under its full name, the long card
// name matches after the cut, the second "Cheque" repeats the first, and the last form is listed
// under its TEF name "Debito" instead of its description.
TEST_F(LogicaProgramacao, FormNamesCutToThePrinterLengthAndListedOnce) {
    AliquotasBase({});
    // The access is opened here already, so that the driver can be given a form before the logic
    // reads the printer's list.
    ASSERT_TRUE(acesso->InicializaAcesso(true, false)) << Aviso();
    // This name is exactly 16 bytes long, the longest the printer keeps.
    ASSERT_TRUE(Driver().ProgramaFormaPagamento("Cartao Credito L", true));
    dados.DefineRegistro(1u, Forma("Dinheiro"));
    // Cut to 16 bytes it is the printer's form.
    dados.DefineRegistro(2u, Forma("Cartao Credito Loja Centro"));
    dados.DefineRegistro(3u, Forma("Cheque"));
    dados.DefineRegistro(4u, Forma("Cheque"));
    dados.DefineRegistro(5u, Forma("Cartao de Debito", "Debito", 1));
    LogicaProgramacaoFormaPagto logica(*acesso);
    logica.Abre();
    ASSERT_TRUE(logica.AcessoAberto()) << Aviso();
    EXPECT_EQ(logica.TamanhoMaximo(), 16);
    EXPECT_EQ(logica.NomesECF(), (std::vector<std::string>{"Dinheiro", "Cartao Credito L"}));
    std::vector<std::string> nomes;
    for (int i = 0; i < logica.Base().GetQuantidade(); ++i)
        nomes.push_back(LogicaProgramacaoFormaPagto::NomeForma(logica.Base().GetRef(i)));
    EXPECT_EQ(nomes, (std::vector<std::string>{"Cheque", "Debito"}));
}

TEST_F(LogicaProgramacao, OneFormMovesToThePrinterAndNoneSelectedWarns350) {
    AliquotasBase({});
    // The cheque query of 1 makes this a linked form even though its TEF type is 0.
    dados.DefineRegistro(1u, Forma("Cheque", "", 0, 1));
    dados.DefineRegistro(2u, Forma("Vale"));
    LogicaProgramacaoFormaPagto logica(*acesso);
    logica.Abre();
    // The access is open here, so the refusal comes from the index check and brings warning 350.
    // With a closed access the same call would return before any message.
    EXPECT_FALSE(logica.ProgramaUm(-1));
    ASSERT_EQ(Mensagens(), (std::vector<int32_t>{350}));
    // Index 0 is "Cheque". After the reload it has moved to the printer's list, and "Vale" takes
    // over row 0.
    EXPECT_TRUE(logica.ProgramaUm(0));
    EXPECT_EQ(logica.NomesECF(), (std::vector<std::string>{"Dinheiro", "Cheque"}));
    ASSERT_EQ(logica.Base().GetQuantidade(), 1);
    EXPECT_EQ(logica.Base().GetRef(0).GetDescricao(), "Vale");
}

// Runs the whole list twice: first with a fault on the second form, then without one. The first
// run shows that work done before the failure stays in the printer, the second that the user can
// simply start the run again.
TEST_F(LogicaProgramacao, AllFormsInBaseOrderStoppingAtTheFirstFailure) {
    AliquotasBase({});
    dados.DefineRegistro(1u, Forma("Vale"));
    dados.DefineRegistro(2u, Forma("Boleto"));
    dados.DefineRegistro(3u, Forma("Cheque"));
    LogicaProgramacaoFormaPagto logica(*acesso);
    logica.Abre();
    // The fault hits call number 2 alone, so "Boleto" fails in the first run and passes in the
    // second.
    ASSERT_TRUE(controle.FalhaNaChamada("ProgramaFormaPagamento", 2, 9001));
    EXPECT_FALSE(logica.ProgramaTodos());
    // "Vale" went, "Boleto" failed with the printer's error, "Cheque" never went.
    EXPECT_EQ(FormasImpressora(), (std::vector<std::string>{"Dinheiro", "Vale"}));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{9001}));
    // The lists stay as they were.
    EXPECT_EQ(logica.Base().GetQuantidade(), 3);
    EXPECT_EQ(logica.NomesECF(), (std::vector<std::string>{"Dinheiro"}));
    apresentador.caixas.clear();
    // The list still contains "Vale", which is therefore sent again; the printer ends up with a
    // single "Vale" all the same. Only now do the reloads empty the base list.
    EXPECT_TRUE(logica.ProgramaTodos());
    EXPECT_EQ(FormasImpressora(),
              (std::vector<std::string>{"Dinheiro", "Vale", "Boleto", "Cheque"}));
    EXPECT_EQ(logica.Base().GetQuantidade(), 0);
}

// A failed read of the printer's forms counts as a closed access. The fault shows no message of
// its own, and ProgramaUm(0) is refused before its index check, so the box list stays empty to the
// end.
TEST_F(LogicaProgramacao, FailedReadOfThePrinterFormsTurnsProgrammingOff) {
    AliquotasBase({});
    dados.DefineRegistro(1u, Forma("Vale"));
    ASSERT_TRUE(controle.FalhaNaChamada("VerificarFormasPagamentoMFD", 2, 9001));
    LogicaProgramacaoFormaPagto logica(*acesso);
    logica.Abre();
    EXPECT_FALSE(logica.AcessoAberto());
    EXPECT_TRUE(logica.NomesECF().empty());
    EXPECT_FALSE(logica.ProgramaUm(0));
    EXPECT_TRUE(apresentador.caixas.empty());
}

}  // namespace
