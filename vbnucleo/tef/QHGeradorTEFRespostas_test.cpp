/*
 * Tests how a response file is turned into a transaction record, an approval and an operator
 * message. A test writes a response with chosen middle lines, passes its path to one of the
 * validation methods, then looks at the return value, the success flag, the record and the
 * connection's last error. Card payments are expected to accept bad lines and come out as refused,
 * while the other types return false at the first one. The generator must hold the same number as
 * the file, which the fixture arranges.
 */
#include <gtest/gtest.h>

#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

class CQHGeradorTEFRespostas : public TrocaTEFTeste {
protected:
    void SetUp() override {
        TrocaTEFTeste::SetUp();
        tef_.SetNumeroIdentificacao(kId);
        arquivo_ = pasta_.Arquivo("intpos.001");
    }
    // A response of this exchange for the command with the given lines.
    std::string Escreve(const std::string& comando, const std::vector<std::string>& meio) {
        std::vector<std::string> linhas = {"000-000 = " + comando, "001-000 = " + Id(kId)};
        linhas.insert(linhas.end(), meio.begin(), meio.end());
        linhas.push_back("999-999 = 0");
        // One path is used for all responses, so a further call within a test replaces the earlier
        // file.
        Grava(arquivo_, Arquivo(linhas));
        return arquivo_;
    }
    // The last error belongs to the generator's connections and outlives a single call, so loops
    // that check for its absence must clear it first.
    CQHDadosErro* Erro() { return tef_.GetConexoes()->GetUltimoErro(); }
    // The file is named without its folder, which keeps the expected text independent of the
    // temporary directory.
    static std::string Inconsistencia(const char* campo) {
        return std::string("Inconsistência no campo <") + campo +
               "> do arquivo <intpos.001> gerado pelo TEF.";
    }

    static constexpr int64_t kId = 31337;
    GeradorTEFTeste tef_;
    CQHDadosCupom cupom_;
    std::string arquivo_;
};

TEST_F(CQHGeradorTEFRespostas, ApprovedCardPaymentFillsTheRecord) {
    // Total of 90.00 in cents, chosen to differ from the original amount of 100.00 added below so
    // that swapped fields are noticed.
    std::vector<std::string> linhas = Aprovada("9000");
    linhas.insert(linhas.end(),
                  {"017-000 = 2", "018-000 = 3", "024-000 = 15032010", "040-000 = VISA",
                   "707-000 = 10000", "708-000 = 0", "711-000 = REDUZIDO", "713-000 = MAIS CLIENTE",
                   "715-000 = MAIS LOJA", "705-000 = ignorado"});
    CQHDadosCupomTEF r;
    // A module flag of 0 comes back as 1 in the record, as checked further down.
    tef_.SetFlagModuloTef(0);
    ASSERT_TRUE(tef_.ValidarArquivoCRT(cupom_, r, Escreve("CRT", linhas)));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "TRANSACAO APROVADA");
    EXPECT_EQ(r.GetComando(), CQHDadosCupomTEF::kComandoVenda);
    EXPECT_EQ(r.GetNumeroIdentificacao(), kId);
    EXPECT_EQ(r.GetFlagModuloTef(), 1);
    // Cents become four decimals: 9000 gives 900000.
    EXPECT_EQ(r.GetValorTotal().int64, 900000);
    EXPECT_EQ(r.GetValorOriginal().int64, 1000000);
    EXPECT_EQ(r.GetRedeAdquirente(), "REDE");
    EXPECT_EQ(r.GetTipoTransacao(), 10);
    EXPECT_EQ(r.GetNSU(), "123456");
    EXPECT_EQ(r.GetCodigoAutorizacao(), "AUT1");
    EXPECT_EQ(r.GetDataComprovante(), 20261214u);
    EXPECT_EQ(r.GetHoraComprovante(), 101010u);
    // The text was 15032010, day first; the record has the year first.
    EXPECT_EQ(r.GetDataPreDatado(), 20100315u);
    EXPECT_EQ(r.GetCodigoControle(), "CTRL9");
    EXPECT_EQ(r.GetTipoFinanciamento(), 2);
    EXPECT_EQ(r.GetQuantidadeParcelas(), 3);
    EXPECT_EQ(r.GetNomeCartaoAdministradora(), "VISA");
    // One line from field 029 and one from 713, in that order. The shop's copy is built the same
    // way from 029 and 715.
    ASSERT_EQ(r.GetQuantidadeViaCliente(), 2);
    EXPECT_EQ(r.GetViaCliente(0), "VIA CLIENTE");
    EXPECT_EQ(r.GetViaCliente(1), "MAIS CLIENTE");
    ASSERT_EQ(r.GetQuantidadeViaEstabelecimento(), 2);
    EXPECT_EQ(r.GetViaEstabelecimento(0), "VIA LOJA");
    EXPECT_EQ(r.GetQuantidadeCupomReduzido(), 1);
    EXPECT_EQ(r.GetQuantidadeViaUnica(), 0);
}

// The same six lines are read twice with the count under different indexes, so the difference in
// the result comes from the index alone.
TEST_F(CQHGeradorTEFRespostas, ReceiptLinesGoByTheCountOfIndex001) {
    const std::vector<std::string> seis = {"029-001 = a", "029-002 = b", "029-003 = c",
                                           "029-004 = d", "029-005 = e", "029-006 = f"};
    std::vector<std::string> com = {"028-001 = 3"};
    com.insert(com.end(), seis.begin(), seis.end());
    CQHDadosCupomTEF r;
    ASSERT_TRUE(tef_.ValidarArquivoADM(r, Escreve("ADM", com)));
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 3);
    EXPECT_EQ(r.GetQuantidadeViaEstabelecimento(), 3);
    // Index 0 does not set the count, so all six lines go into the single copy and none to the
    // customer.
    std::vector<std::string> sem = {"028-000 = 3"};
    sem.insert(sem.end(), seis.begin(), seis.end());
    // The record is used again without clearing it here; the check empties it, otherwise the three
    // customer lines would still be there.
    ASSERT_TRUE(tef_.ValidarArquivoADM(r, Escreve("ADM", sem)));
    EXPECT_EQ(r.GetQuantidadeViaUnica(), 6);
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 0);
}

TEST_F(CQHGeradorTEFRespostas, RefusedResponseIsReadAndReported) {
    CQHDadosCupomTEF r;
    ASSERT_TRUE(tef_.ValidarArquivoCRT(
        cupom_, r,
        Escreve("CRT", {"009-000 = 5", "010-000 = REDE", "012-000 = 9", "029-000 = via",
                        "030-000 = NEGADA", "004-000 = 7"})));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    // The manager's own message stays; the bad 004 line is not reported.
    EXPECT_EQ(tef_.GetMensagemOperador(), "NEGADA");
    EXPECT_EQ(r.GetRedeAdquirente(), "REDE");
    EXPECT_EQ(r.GetNSU(), "9");
    EXPECT_EQ(r.GetQuantidadeViaUnica(), 1);
}

TEST_F(CQHGeradorTEFRespostas, CardPaymentChecksAreSoft) {
    // Gives the approved lines without those that begin with the prefix, to leave one required
    // field out.
    auto sem = [](const std::string& prefixo) {
        std::vector<std::string> linhas;
        for (const auto& l : Aprovada())
            if (l.rfind(prefixo, 0) != 0) linhas.push_back(l);
        return linhas;
    };
    // Adds a line at the end. Used with sem it replaces a field, and used alone it adds a bad one
    // to an otherwise approved response.
    auto com = [](std::vector<std::string> linhas, const std::string& extra) {
        linhas.push_back(extra);
        return linhas;
    };
    const struct {
        const char* nome;
        std::string comando;
        std::vector<std::string> linhas;
        // The field that must be named. A missing field and a bad value at index 0 are written
        // alike.
        const char* campo;
    } casos[] = {
        {"no 027", "CRT", sem("027"), "027-000"},
        {"011 is 99", "CRT", com(sem("011"), "011-000 = 99"), "011-000"},
        {"011 is 0", "CRT", com(sem("011"), "011-000 = 0"), "011-000"},
        {"empty network", "CRT", com(sem("010"), "010-000 ="), "010-000"},
        {"no 012", "CRT", sem("012"), "012-000"},
        {"no 022", "CRT", sem("022"), "022-000"},
        {"no 023", "CRT", sem("023"), "023-000"},
        {"028 counts 0 and no single copy",
         "CRT",
         {"009-000 = 0", "010-000 = R", "011-000 = 1", "012-000 = 1", "022-000 = 01012026",
          "023-000 = 1", "027-000 = C", "028-001 = 0"},
         "028-000"},
        {"004 is 1", "CRT", com(Aprovada(), "004-000 = 1"), "004-000"},
        {"command in lower case", "crt", Aprovada(), "000-000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed in each round, because the empty error text below must be due to this call.
        Erro()->Limpar();
        CQHDadosCupomTEF r;
        ASSERT_TRUE(tef_.ValidarArquivoCRT(cupom_, r, Escreve(c.comando, c.linhas)));
        // The return value was true, so the refusal shows in this flag and in the message.
        EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
        EXPECT_EQ(tef_.GetMensagemOperador(), Inconsistencia(c.campo));
        // No error record: the till shows the operator message.
        EXPECT_EQ(Erro()->GetMensagemErro(), "");
        // The rest of the file was still read.
        EXPECT_FALSE(r.GetRedeAdquirente().empty() && std::string(c.nome) != "empty network");
    }
}

TEST_F(CQHGeradorTEFRespostas, ApprovedWithADiscountTellsTheOperator) {
    std::vector<std::string> linhas = Aprovada("9000");
    linhas.insert(linhas.end(), {"707-000 = 10000", "709-000 = 1000"});
    CQHDadosCupomTEF r;
    ASSERT_TRUE(tef_.ValidarArquivoCRT(cupom_, r, Escreve("CRT", linhas)));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(),
              "TRANSACAO APROVADA\nDI: R$ 10,00\nValor Original: R$ 100,00\n"
              "Valor com Desconto: R$ 90,00");
}

// Unlike a card payment, these types return false and leave an error record that names the field.
TEST_F(CQHGeradorTEFRespostas, OtherChecksStopAtTheFirstBadLine) {
    const struct {
        const char* nome;
        // N picks the cancellation check, A the administrative one and any other letter the cheque
        // query.
        char tipo;
        std::string comando;
        std::vector<std::string> linhas;
        // In the administrative case the file names another command, so its first line already
        // fails. In the cheque case the 999 line with 2 comes ahead of the regular one and is
        // caught first.
        const char* campo;
    } casos[] = {
        {"CNC 004 is 1", 'N', "CNC", {"010-000 = REDE", "004-000 = 1", "012-000 = 5"}, "004-000"},
        {"ADM command", 'A', "CRT", {}, "000-000"},
        {"CHQ 999 first", 'Q', "CHQ", {"999-999 = 2"}, "999-999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tef_.SetNumeroIdentificacao(kId);
        CQHDadosCupomTEF r;
        CQHDadosCupomCheque cheque;
        const std::string caminho = Escreve(c.comando, c.linhas);
        bool ok = c.tipo == 'N'   ? tef_.ValidarArquivoCNC(cupom_, r, caminho)
                  : c.tipo == 'A' ? tef_.ValidarArquivoADM(r, caminho)
                                  : tef_.ValidarArquivoCHQ(cupom_, cheque, r, caminho);
        EXPECT_FALSE(ok);
        EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
        EXPECT_EQ(Erro()->GetMensagemErro(), Inconsistencia(c.campo));
        if (c.tipo == 'N') {
            // Kept up to the bad line, nothing after it.
            EXPECT_EQ(r.GetRedeAdquirente(), "REDE");
            EXPECT_EQ(r.GetNSU(), "");
        }
    }
    // ADM takes any 004.
    CQHDadosCupomTEF r;
    EXPECT_TRUE(tef_.ValidarArquivoADM(r, Escreve("ADM", {"004-000 = 9"})));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
}

TEST_F(CQHGeradorTEFRespostas, ChequeQueryFillsTheCheque) {
    const struct {
        std::string documento;
        uint8_t tipo;
    } casos[] = {{"123.456.789-01", 'F'}, {"12.345.678/0001-90", 'J'}, {"", 'X'}};
    for (const auto& c : casos) {
        CQHDadosCupomCheque cheque;
        // A value that the check does not assign, so finding it again proves that the type was
        // left alone.
        cheque.SetTipoPessoa('X');
        CQHDadosCupomTEF r;
        std::vector<std::string> linhas = {"006-000 = FULANO", "032-000 = AUTENT"};
        if (!c.documento.empty()) linhas.push_back("007-000 = " + c.documento);
        ASSERT_TRUE(tef_.ValidarArquivoCHQ(cupom_, cheque, r, Escreve("CHQ", linhas)));
        EXPECT_EQ(cheque.GetTipoPessoa(), c.tipo) << c.documento;
        EXPECT_EQ(cheque.GetNomeTitular(), "FULANO");
        EXPECT_EQ(r.GetCodigoAutenticacao(), "AUTENT");
        EXPECT_EQ(r.GetComando(), CQHDadosCupomTEF::kComandoConsultaCheque);
    }
}

TEST_F(CQHGeradorTEFRespostas, UnreadableResponses) {
    CQHDadosCupomTEF r;
    // A given path that does not exist ends in its own error number, after the waits counted
    // below.
    EXPECT_FALSE(tef_.ValidarArquivoADM(r, pasta_.Arquivo("nada")));
    EXPECT_EQ(Erro()->GetCodigoErro(), 428u);
    // The waits run on the simulated clock, so the test itself does not take that time.
    EXPECT_EQ(relogio_.chamadasDorme, 28);
    int perguntas = 0;
    // Answers yes once and no from the second question on, which ends the wait for the live
    // response.
    tef_.SetFuncaoContinuar([&] { return ++perguntas < 2; });
    // The empty path selects the live response, whose failure has a different error number from
    // that of a named file.
    EXPECT_FALSE(tef_.ValidarArquivoCRT(cupom_, r, ""));
    EXPECT_EQ(Erro()->GetCodigoErro(), 271u);
}

}  // namespace
