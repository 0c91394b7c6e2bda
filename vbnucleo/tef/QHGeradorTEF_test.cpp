/*
 * Checks the parts of the file exchange with the manager one at a time: identification numbers,
 * line parsing, the waits for status and response, request files, backups and the trace. A typical
 * test sets the number of the exchange, plants files in the folders with Grava and lets the hook
 * of the fake clock change them while the code under test sleeps. The count of sleeps shows how
 * often the code waited. Failures are read back as warnings from the last error of the object's
 * connections.
 */
#include "vbnucleo/tef/QHGeradorTEF.h"

#include <gtest/gtest.h>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

// No manager is installed here, so a wait ends unanswered unless the test plants a file or sets
// the hook of the clock.
class CQHGeradorTEFTroca : public TrocaTEFTeste {
protected:
    CQHDadosErro* Erro() { return tef_.GetConexoes()->GetUltimoErro(); }
    uint32_t Aviso() { return Erro()->GetCodigoErro(); }

    GeradorTEFTeste tef_;
};

TEST_F(CQHGeradorTEFTroca, IdentificationNumbersComeFromTheFifteenBitRange) {
    GeradorTEFTeste outro;
    std::vector<int64_t> numeros;
    for (int i = 0; i < 20; ++i) {
        tef_.GerarNumeroIdentificacao();
        outro.GerarNumeroIdentificacao();
        for (int64_t n : {tef_.GetNumeroIdentificacao(), outro.GetNumeroIdentificacao()}) {
            EXPECT_GE(n, 0);
            // The largest draw is 32767 / 32768 * 2147483647 = 2147418111.00003, cut to a whole
            // number.
            EXPECT_LE(n, 2147418111);
            // r / 32768 * (2^31 - 1): every number is r times 65535.99997.
            EXPECT_EQ(n, static_cast<int64_t>(static_cast<double>(n / 65535) * 3.0517578125e-05 *
                                              2147483647.0));
        }
        numeros.push_back(tef_.GetNumeroIdentificacao());
        numeros.push_back(outro.GetNumeroIdentificacao());
    }
    // Two objects made in the same second draw from one sequence, not two
    // equal ones.
    int iguaisEmPar = 0;
    for (size_t i = 0; i + 1 < numeros.size(); i += 2) iguaisEmPar += numeros[i] == numeros[i + 1];
    // By chance about one pair in 32768 is equal, so up to two of the 20 pairs are tolerated; two
    // equal sequences would give 20.
    EXPECT_LT(iguaisEmPar, 3);
}

TEST_F(CQHGeradorTEFTroca, NumberKeepsItsLow32BitsAndComparesAsTenDigitText) {
    tef_.SetNumeroIdentificacao(0x100000005LL);
    // Bit 32 is cut off, which leaves 5. In the next case all low 32 bits are set, which reads as
    // -1 in a signed number.
    EXPECT_EQ(tef_.GetNumeroIdentificacao(), 5);
    tef_.SetNumeroIdentificacao(0xFFFFFFFFLL);
    EXPECT_EQ(tef_.GetNumeroIdentificacao(), -1);
    tef_.SetNumeroIdentificacao(12345);
    // With width 10 the number is padded to "0000012345", so the bare digits fail. With width 3
    // the first three digits of 12345 decide.
    EXPECT_TRUE(tef_.ValidarNumeroIdentificacao("0000012345", 10));
    EXPECT_FALSE(tef_.ValidarNumeroIdentificacao("12345", 10));
    EXPECT_TRUE(tef_.ValidarNumeroIdentificacao("123", 3));
}

TEST_F(CQHGeradorTEFTroca, LinesParseWithoutReadingPastTheirEnd) {
    // The expected values fit a reader that takes three characters, one separator of whatever
    // kind, three more characters and another separator, skipping blanks before each separator. In
    // "99999-99999 = 1" it takes 999, drops a 9, reads "9-9" as 0, drops another 9 and keeps "999
    // = 1". The last case gives its length of 13, since a plain C string would end at the zero
    // byte.
    const struct {
        std::string linha;
        uint16_t campo, indice;
        std::string valor;
    } casos[] = {
        {"001-000 = 123", 1, 0, "123"},
        {"999-999 = 0", 999, 999, "0"},
        {"029 - 003 =  linha com espaços  ", 29, 3, "linha com espaços"},
        {"  29-003 = x", 2, 0, "= x"},
        {"029-001 =", 29, 1, ""},
        {"029-001", 29, 1, ""},
        {"029-", 29, 0, ""},
        {"02", 2, 0, ""},
        {"", 0, 0, ""},
        {"x", 0, 0, ""},
        {"abc-def = g", 0, 0, "g"},
        {"99999-99999 = 1", 999, 0, "999 = 1"},
        {std::string("001-000 = a\0b", 13), 1, 0, std::string("a\0b", 3)},
    };
    for (const auto& c : casos) {
        // Starting values that no case expects, so an output left unset is noticed.
        uint16_t campo = 7, indice = 7;
        std::string valor = "lixo";
        EXPECT_TRUE(GeradorTEFTeste::InterpretarLinha(c.linha, campo, indice, valor));
        EXPECT_EQ(campo, c.campo) << c.linha;
        EXPECT_EQ(indice, c.indice) << c.linha;
        EXPECT_EQ(valor, c.valor) << c.linha;
    }
}

TEST_F(CQHGeradorTEFTroca, MissingStatusTakes29AttemptsAnd28Pauses) {
    tef_.SetNumeroIdentificacao(10);
    EXPECT_FALSE(tef_.ValidarArquivoStatus("CRT"));
    EXPECT_EQ(Aviso(), 271u);
    EXPECT_EQ(relogio_.chamadasDorme, 28);
}

// There are two kinds of failure. A file that does not end in the 999-999 line counts as
// unfinished and is tried again until 271; a complete one with a wrong command, number or closing
// value gives a warning that names the field.
TEST_F(CQHGeradorTEFTroca, StatusChecks) {
    const int64_t n = 4242;
    const struct {
        const char* nome;
        std::string conteudo;
        bool passa;
        std::string aviso;  // custom warning; empty with 271 when not read
    } casos[] = {
        {"good", TextoStatus("CRT", n), true, ""},
        {"extra 703 and unlisted 705",
         Arquivo(
             {"000-000 = CRT", "001-000 = " + Id(n), "703-000 = x", "705-000 = y", "999-999 = 0"}),
         true, ""},
        {"command in lower case", TextoStatus("crt", n), false,
         "Inconsistência no campo <000-000> do arquivo <intpos.sts> gerado pelo TEF."},
        {"number without zeros", Arquivo({"000-000 = CRT", "001-000 = 4242", "999-999 = 0"}), false,
         "Inconsistência no campo <001-000> do arquivo <intpos.sts> gerado pelo TEF."},
        {"999 holds 1", Arquivo({"000-000 = CRT", "001-000 = " + Id(n), "999-999 = 1"}), false,
         "Inconsistência no campo <999-999> do arquivo <intpos.sts> gerado pelo TEF."},
        {"no closing line", Arquivo({"000-000 = CRT", "001-000 = " + Id(n)}), false, ""},
        {"closing line not last", Arquivo({"000-000 = CRT", "999-999 = 0", "001-000 = " + Id(n)}),
         false, ""},
        {"empty", "", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tef_.SetNumeroIdentificacao(n);
        Grava(Status(), c.conteudo);
        relogio_.chamadasDorme = 0;
        EXPECT_EQ(tef_.ValidarArquivoStatus("CRT"), c.passa);
        if (!c.passa && c.aviso.empty()) {
            EXPECT_EQ(Aviso(), 271u);
            EXPECT_EQ(relogio_.chamadasDorme, 28);
        } else if (!c.passa) {
            EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
            EXPECT_EQ(Erro()->GetMensagemErro(), c.aviso);
        }
        // The status check never removes what it read.
        EXPECT_TRUE(Existe(Status()));
    }
}

TEST_F(CQHGeradorTEFTroca, StatusOfAnotherExchangeIsRemovedAndTheAttemptCounts) {
    tef_.SetNumeroIdentificacao(1);
    Grava(Status(), TextoStatus("CRT", 2));
    int pausas = 0;
    relogio_.aoDormir = [&] {
        // The manager acknowledges ours after the stale one was dropped.
        if (++pausas == 3) Grava(Status(), TextoStatus("CRT", 1));
    };
    EXPECT_TRUE(tef_.ValidarArquivoStatus("CRT"));
    EXPECT_EQ(relogio_.chamadasDorme, 3);
}

// A response with another number is removed and the folder is read again without a pause, unlike a
// stale status, which uses up an attempt.
TEST_F(CQHGeradorTEFTroca, StaleResponseIsRemovedWithoutCountingAnAttempt) {
    tef_.SetNumeroIdentificacao(1);
    Grava(Resposta(), Arquivo({"000-000 = CRT", "001-000 = " + Id(2), "999-999 = 0"}));
    relogio_.aoDormir = [&] {
        Grava(Resposta(), Arquivo({"000-000 = CRT", "001-000 = " + Id(1), "999-999 = 0"}));
    };
    GeradorTEFTeste::Linhas linhas;
    EXPECT_TRUE(tef_.LerArquivoResposta(linhas));
    EXPECT_EQ(linhas.size(), 3u);
    // Gone at once, then one pause until ours came.
    EXPECT_EQ(relogio_.chamadasDorme, 1);
    // Only the answer of this exchange was backed up.
    EXPECT_EQ(Le(Backup("intpos.001")), Le(Resposta()));
    EXPECT_FALSE(Existe(Backup("intpos.002")));
}

TEST_F(CQHGeradorTEFTroca, ResponseBeingWrittenIsNeitherParsedNorBackedUp) {
    tef_.SetNumeroIdentificacao(8);
    const std::string completa =
        Arquivo({"000-000 = CRT", "001-000 = " + Id(8), "009-000 = 0", "999-999 = 0"});
    // The last 13 characters hold the closing line, itself 11 long, so the file looks unfinished.
    Grava(Resposta(), completa.substr(0, completa.size() - 13));
    int pausas = 0;
    relogio_.aoDormir = [&] {
        if (++pausas == 5) Grava(Resposta(), completa);
    };
    GeradorTEFTeste::Linhas linhas;
    EXPECT_TRUE(tef_.LerArquivoResposta(linhas));
    EXPECT_EQ(relogio_.chamadasDorme, 5);
    EXPECT_EQ(Le(Backup("intpos.001")), completa);
    EXPECT_EQ(Modo(Backup("intpos.001")), 0600u);
    EXPECT_EQ(Modo(instalacao_ + "/BkpTEF"), 0700u);
}

TEST_F(CQHGeradorTEFTroca, ResponseWaitEndsWhenTheCallerStopsIt) {
    tef_.SetNumeroIdentificacao(8);
    int perguntas = 0;
    tef_.SetFuncaoContinuar([&] { return ++perguntas < 100; });
    GeradorTEFTeste::Linhas linhas;
    EXPECT_FALSE(tef_.LerArquivoResposta(linhas));
    EXPECT_EQ(perguntas, 100);
    // The question comes after a failed read and before the pause; the hundredth answer is no, so
    // the hundredth pause never happens.
    EXPECT_EQ(relogio_.chamadasDorme, 99);
}

TEST_F(CQHGeradorTEFTroca, StatusWaitEndsWhenTheCallerStopsIt) {
    tef_.SetNumeroIdentificacao(8);
    int perguntas = 0;
    tef_.SetFuncaoContinuar([&] { return ++perguntas < 3; });
    EXPECT_FALSE(tef_.AguardaStatus("CRT"));
    EXPECT_EQ(Aviso(), 271u);
    // The status wait asks once per round of 29 attempts, not after each attempt: three rounds of
    // 28 pauses.
    EXPECT_EQ(relogio_.chamadasDorme, 3 * 28);
}

TEST_F(CQHGeradorTEFTroca, FilesTheManagerCouldNotHaveWrittenAreNeverRead) {
    // The content is a valid acknowledgement for number 5, so a rejection comes from the kind of
    // file, its mode or its owner.
    const std::string bom = TextoStatus("CRT", 5);
    const std::string alheio = pasta_.Arquivo("alheio");
    Grava(alheio, bom);
    const struct {
        const char* nome;
        std::function<void()> prepara;
    } casos[] = {
        {"link", [&] { ASSERT_EQ(::symlink(alheio.c_str(), Status().c_str()), 0); }},
        {"group writable", [&] { Grava(Status(), bom, 0620); }},
        {"world writable", [&] { Grava(Status(), bom, 0602); }},
        {"folder", [&] { ::mkdir(Status().c_str(), 0700); }},
        {"another owner",
         [&] {
             // The file belongs to the user running the test, while the setting names the next
             // user number as the manager's.
             Grava(Status(), bom);
             Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                                   CQHGeradorTEF::kValorUidGerenciador, ::getuid() + 1);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ::unlink(Status().c_str());
        ::rmdir(Status().c_str());
        // The case before may have left a file, a link or a folder, hence both removals above; the
        // one that does not fit just fails.
        c.prepara();
        tef_.SetNumeroIdentificacao(5);
        EXPECT_FALSE(tef_.ValidarArquivoStatus("CRT"));
        EXPECT_EQ(Aviso(), 271u);
        // The owner setting must not carry over into the next case.
        Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                             CQHGeradorTEF::kValorUidGerenciador);
    }
    // The manager's user named in the settings is accepted.
    ::rmdir(Status().c_str());
    Grava(Status(), bom);
    Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                          CQHGeradorTEF::kValorUidGerenciador, ::getuid());
    EXPECT_TRUE(tef_.ValidarArquivoStatus("CRT"));
}

TEST_F(CQHGeradorTEFTroca, LeftoverRequestIsReplacedByTheNewOne) {
    Grava(Requisicao(), "antigo");
    tef_.SetNumeroIdentificacao(1);
    ASSERT_TRUE(tef_.MontarArquivoATV());
    EXPECT_EQ(Le(Requisicao()), TextoStatus("ATV", 1));
}

TEST_F(CQHGeradorTEFTroca, RequestThatCannotBeCreatedGives268) {
    ::rmdir(requisicao_.c_str());
    EXPECT_FALSE(tef_.MontarArquivoATV());
    EXPECT_EQ(Aviso(), 268u);
}

TEST_F(CQHGeradorTEFTroca, RequestFolderTakenByAnotherNameAtRenameGives268) {
    GeradorTEFTeste::ArquivoSolicitacao arquivo;
    // The request is opened and filled first and gets its final name in
    // FinalizarArquivoSolicitacao, so the folder made below is met at that last step.
    ASSERT_TRUE(tef_.IniciarArquivoSolicitacao(arquivo));
    ASSERT_TRUE(tef_.MontarComando(arquivo, 0, 0, "ATV"));
    // A folder of the final name cannot be removed as a file: 299.
    ::mkdir(Requisicao().c_str(), 0700);
    EXPECT_FALSE(tef_.FinalizarArquivoSolicitacao(arquivo, false));
    EXPECT_EQ(Aviso(), 299u);
}

// Module 2 is refused with 424, module 3 has no folders and gives empty names, and module 0 reads
// back as 1.
TEST_F(CQHGeradorTEFTroca, TecbanModuleIsRefusedAndOddModulesUseBareNames) {
    tef_.SetFlagModuloTef(2);
    EXPECT_FALSE(tef_.MontarArquivoATV());
    EXPECT_EQ(Aviso(), 424u);
    tef_.SetFlagModuloTef(3);
    EXPECT_EQ(tef_.GetDiretorioSolicitacao(), "");
    EXPECT_EQ(tef_.GetDiretorioResposta(), "");
    tef_.SetFlagModuloTef(0);
    EXPECT_EQ(tef_.GetFlagModuloTef(), 1);
    EXPECT_EQ(tef_.GetDiretorioSolicitacao(), requisicao_);
}

TEST_F(CQHGeradorTEFTroca, ManagerCheckWithALiveManager) {
    // The manager takes the request and acknowledges it.
    relogio_.aoDormir = [&] {
        if (!Existe(Requisicao())) return;
        const std::string pedido = Le(Requisicao());
        ::unlink(Requisicao().c_str());
        // The searched text is 10 characters long and the number after it has ten digits, so p +
        // 10 is its start; stoll drops the leading zeros.
        const size_t p = pedido.find("001-000 = ");
        Grava(Status(), TextoStatus("ATV", std::stoll(pedido.substr(p + 10, 10))));
    };
    EXPECT_TRUE(tef_.VerificaGerenciadorAtivo(1));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_FALSE(Existe(Status()));
    // The argument is a set of bits: 1 selects module 1, and 3 selects modules 1 and 2.
    EXPECT_TRUE(tef_.VerificaTodosGerenciadoresAtivos(1));
    // Module 2 is never supported, even with module 1 alive.
    EXPECT_FALSE(tef_.VerificaTodosGerenciadoresAtivos(3));
    EXPECT_EQ(Aviso(), 424u);
}

TEST_F(CQHGeradorTEFTroca, ManagerCheckWithoutManager) {
    EXPECT_FALSE(tef_.VerificaGerenciadorAtivo(1));
    EXPECT_EQ(Aviso(), 271u);
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    // The request it could not deliver is taken back.
    EXPECT_FALSE(Existe(Requisicao()));
    EXPECT_FALSE(tef_.VerificaTodosGerenciadoresAtivos(1));
    // The same silent manager gives 271 from the check of one module and 423 from the check of
    // all.
    EXPECT_EQ(Aviso(), 423u);
}

TEST_F(CQHGeradorTEFTroca, BackupsStopAtFiftyAndAreAllRemoved) {
    tef_.SetNumeroIdentificacao(3);
    const std::string resposta = Arquivo({"000-000 = CRT", "001-000 = " + Id(3), "999-999 = 0"});
    Grava(Resposta(), resposta);
    // One call more than the limit of 50; the last one adds no file.
    for (int i = 0; i < 51; ++i) tef_.EfetuaBackupArquivoResposta();
    EXPECT_TRUE(Existe(Backup("intpos.050")));
    EXPECT_FALSE(Existe(Backup("intpos.051")));
    int temporarios = 0;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(instalacao_ + "/BkpTEF", &nomes);
    // With start 0 rfind matches at the beginning of the name or not at all, so this counts names
    // without the "intpos." prefix, such as a leftover temporary file.
    for (const auto& nome : nomes) temporarios += nome.rfind("intpos.", 0) != 0;
    EXPECT_EQ(temporarios, 0);
    Grava(Backup("outro.txt"), "x");
    EXPECT_TRUE(tef_.RemoveTodosArquivosBackup());
    nomes.clear();
    sistemaarquivos::ListaPasta(instalacao_ + "/BkpTEF", &nomes);
    EXPECT_EQ(nomes, std::vector<std::string>{"outro.txt"});
}

TEST_F(CQHGeradorTEFTroca, BackupOfOneNumberIsFoundAndRemoved) {
    ::mkdir((instalacao_ + "/BkpTEF").c_str(), 0700);
    Grava(Backup("intpos.001"), Arquivo({"000-000 = CRT", "001-000 = " + Id(11), "999-999 = 0"}));
    Grava(Backup("intpos.002"), Arquivo({"000-000 = ADM", "001-000 = " + Id(12), "999-999 = 0"}));
    CQHDadosCupomTEF registro;
    registro.SetNumeroIdentificacao(12);
    registro.SetComando(CQHDadosCupomTEF::kComandoVenda);
    // Number and command must both match: the backup of 12 holds ADM, so looking for a sale finds
    // nothing.
    EXPECT_EQ(tef_.GetNomeArquivoFromIdentificacao(registro, true, true), "");
    registro.SetComando(CQHDadosCupomTEF::kComandoAdministrativo);
    EXPECT_EQ(tef_.GetNomeArquivoFromIdentificacao(registro, true, true), Backup("intpos.002"));
    tef_.SetFlagModuloTef(1);
    EXPECT_TRUE(tef_.RemoveArquivoBackup(12));
    EXPECT_FALSE(Existe(Backup("intpos.002")));
    EXPECT_TRUE(Existe(Backup("intpos.001")));
    EXPECT_TRUE(tef_.RemoveArquivoBackup(99));
}

TEST_F(CQHGeradorTEFTroca, IdentificationOfAResponseFile) {
    const std::string caminho = pasta_.Arquivo("resp");
    Grava(caminho,
          Arquivo({"000-000 = crt", "001-000 = 0000000077", "003-000 = 1234", "010-000 = REDE",
                   "012-000 = NSU9", "027-000 = CTL", "029-001 = linha", "999-999 = 0"}));
    CQHDadosCupomTEF registro;
    ASSERT_TRUE(tef_.GetIdentificacaoFromArquivoResposta(caminho, registro));
    // The command is accepted in lower case here, while the status check refuses it.
    EXPECT_EQ(registro.GetComando(), CQHDadosCupomTEF::kComandoVenda);
    EXPECT_EQ(registro.GetNumeroIdentificacao(), 77);
    // The field holds cents: 1234 is 12,34, which is 123400 with four implied decimals.
    EXPECT_EQ(registro.GetValorTotal().int64, 123400);
    EXPECT_EQ(registro.GetRedeAdquirente(), "REDE");
    EXPECT_EQ(registro.GetNSU(), "NSU9");
    EXPECT_EQ(registro.GetCodigoControle(), "CTL");
    EXPECT_EQ(registro.GetQuantidadeViaUnica(), 0);
}

TEST_F(CQHGeradorTEFTroca, TraceHoldsNoFieldValues) {
    ::mkdir((instalacao_ + "/Replicado").c_str(), 0700);
    const std::string trace = instalacao_ + "/Replicado/QHTrace.log";
    Grava(trace, "");
    // If the trace went elsewhere, the search below would read an empty file and prove nothing.
    ASSERT_EQ(GetNomeArquivoTrace(), trace);
    CQHDadosCupom cupom;
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("Fulano de Tal");
    // The same digits stand in the client data and later in a line of the status file, so both
    // writing and reading are covered.
    cliente.SetCpfCnpj("98765432100");
    cupom.AdicionaCliente(cliente);
    CQHDadosCupomFormaPagamento pagamento;
    ASSERT_TRUE(tef_.MontarArquivoCRT(cupom, pagamento));
    tef_.SetNumeroIdentificacao(4);
    Grava(Status(), Arquivo({"000-000 = CRT", "001-000 = " + Id(4), "029-001 = CARTAO 98765432100",
                             "999-999 = 0"}));
    tef_.ValidarArquivoStatus("CRT");
    const std::string texto = Le(trace);
    // Shows that tracing was on and names the field; without it the absence checked next would
    // mean little.
    EXPECT_NE(texto.find("Gravar linha: 007-000"), std::string::npos);
    EXPECT_EQ(texto.find("98765432100"), std::string::npos);
}

}  // namespace
