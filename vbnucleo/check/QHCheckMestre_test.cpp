// The master group's run, its file routines and the version file.

#include <gtest/gtest.h>

#include <filesystem>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/check/CheckMestreTeste.h"

namespace {

// A version record that passes all rules. Its numbers sit at the upper limits where the tests
// probe them, for example 3 for VersaoPVDAV, so adding one is enough to cause a line.
REG_QH_VERSAO Versao() {
    REG_QH_VERSAO r{};
    r.DataCriacao = 20261201;
    r.DataUltimaConversao = 20261214;
    r.VersaoECF = kVersaoBaseDados;
    r.VersaoMestre = 4;
    r.VersaoConexaoVelmo = 5;
    r.VersaoCupomFiscal = 3;
    r.VersaoIntegracao = 1;
    r.VersaoLog = 1;
    r.VersaoMapaResumo = 2;
    r.VersaoPVDAV = 3;
    r.VersaoRelatorio = 1;
    return r;
}

// Gives a COO log record whose two dates are both the day of its file. Passing 0 as coo is how the
// tests make a faulty record; printer pointer 1 needs GravaReferencias.
REG_QH_LOG_COO LogCOO(uint32_t coo, uint32_t dia) {
    REG_QH_LOG_COO r{};
    r.NumeroCOO = coo;
    r.DataMovimentacao = r.DataRegistro = dia;
    r.HoraRegistro = 101010;
    r.PonteiroECF = 1;
    r.TipoOperacao = 5;
    std::memcpy(r.NumeroSerial, "SW0001", 6);
    return r;
}

// The arguments are the payment list: first position, counted from 1, and count. Troca(1, 2) asks
// for payments 1 and 2, and Troca(0, 0) has none. Its printer and user pointers need the records
// of GravaReferencias.
REG_QH_TROCA_OPERADOR Troca(uint32_t primeiro, uint16_t quantidade) {
    REG_QH_TROCA_OPERADOR r{};
    r.NumeroCOO = 9;
    r.PonteiroECF = 1;
    r.PonteiroUsuarioAnterior = 1;
    r.PonteiroUsuarioAtual = 1;
    r.DataTroca = 20261214;
    r.HoraTroca = 120000;
    r.PosicaoFormaPagto = primeiro;
    r.QtdFormasPagto = quantidade;
    return r;
}

// A payment that passes: an amount above zero and payment form 1, the single one that
// GravaReferencias writes.
REG_QH_TROCA_OPERADOR_PAGTO Pagamento() {
    REG_QH_TROCA_OPERADOR_PAGTO r{};
    r.Valor.int64 = 100000;
    r.PonteiroFormaPagto = 1;
    return r;
}

// Adds the files of a small base and a reader for one file's part of the report. GravaMestres
// serves the group run, GravaReferencias the records that point at printers, users and payment
// forms.
class CheckMestreTest : public CheckMestreTeste {
protected:
    // The master buffer's files of a small base, without the branch file.
    void GravaMestres() {
        Grava(Dados("QHVERSAO.DAT"), Bytes(Versao()));
        REG_QH_MESTRE mestre{};
        // Set on an otherwise zero master record, which the run below expects to pass without a
        // line.
        mestre.TipoLimiteDesconto = 1;
        Grava(Dados("QHMESTRE.DAT"), Bytes(mestre));
        // Written with no records: the file exists, so the check says that it is empty and not
        // that it is missing.
        Referencia<sizeof(REG_QH_CTRL_EMISSOR_ECF)>("QHCTRECF.DAT", 0);
        Referencia<sizeof(REG_QH_ATALHO)>("QHATALHO.DAT", 0);
        Referencia<sizeof(REG_QH_LIMITE_DESCONTO)>("QHLIMDES.DAT", 0);
    }
    void GravaReferencias() {
        // A count of 1 gives the printer, payment form and user files the record that the pointers
        // of value 1 in the helpers above refer to.
        Referencia<248>("QHECFCAB.DAT", 1);
        Referencia<16>("QHECFALI.DAT", 0);
        Referencia<144>("QHFRMPGT.DAT", 1);
        Referencia<184>("QHUSUARI.DAT", 1);
        Referencia<8>("QHUSUFIL.DAT", 0);
        Referencia<256>("QHUSUPRM.DAT", 0);
        Referencia<64>("QHUSUHSH.DAT", 0);
    }
    template <class R>
    static std::string Bytes(const R& r) {
        // The length is passed explicitly, as a record is full of zero bytes and would be cut at
        // the first one.
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // The lines between the start and the end of one file's frame.
    L Arquivo(const std::string& rotulo) const {
        // The frame lines themselves are left out. A line written between two frames, such as the
        // one for a missing file, never appears here; tests that need it look at Linhas(). Several
        // frames with the same label are joined, so a repeated run must clear the list first.
        const L todas = Linhas();
        L dentro;
        bool aberto = false;
        for (const std::string& l : todas) {
            if (l == "2 Início arquivo " + rotulo + ".") {
                aberto = true;
            } else if (l == "2 Fim arquivo " + rotulo + ".") {
                aberto = false;
            } else if (aberto) {
                dentro.push_back(l);
            }
        }
        return dentro;
    }
};

// The files are in place, so the empty report comes from the filter and not from missing data.
TEST_F(CheckMestreTest, FilterByteZeroWritesNothing) {
    GravaMestres();
    EXPECT_EQ(check_.Executa(Filtro(0)), 0);
    EXPECT_TRUE(Linhas().empty());
}

TEST_F(CheckMestreTest, MissingBranchFileIsReportedBetweenMasterAndECFControl) {
    GravaMestres();
    EXPECT_EQ(check_.Executa(Filtro(1)), 0);
    // The whole list is compared because the place of the missing-file line, outside any frame, is
    // part of the rule. The COO frame appears even though there is no day file.
    EXPECT_EQ(Linhas(),
              (L{"3 Início seção MESTRE.", "2 Início arquivo versão.", "2 Fim arquivo versão.",
                 "2 Início arquivo mestre.", "2 Fim arquivo mestre.",
                 "0 Arquivo mestre filial não existe.", "2 Início arquivo controle ECF.",
                 "1 Arquivo está vazio.", "2 Fim arquivo controle ECF.",
                 "2 Início arquivo de atalhos.", "1 Arquivo está vazio.",
                 "2 Fim arquivo de atalhos.", "2 Início arquivo limite de desconto.",
                 "1 Arquivo está vazio.", "2 Fim arquivo limite de desconto.",
                 "2 Início arquivo COO.", "2 Fim arquivo COO.", "3 Fim seção MESTRE.\n"}));
    // Reporting the file as missing must not create it.
    EXPECT_FALSE(Existe(Dados("QHMESFIL.DAT")));
}

// Zero records and two records both break the rule, but only the second case has a further record
// to check.
TEST_F(CheckMestreTest, VersionFileMustHoldExactlyOneRecord) {
    const struct {
        int registros;
        L esperadas;
    } casos[] = {
        {1, {}},
        {2,
         {"0 Este arquivo deve ter somente um registro.",
          "0 Registro na posição 1 possui campo \"Data de criação\" zerada.",
          "0 Registro na posição 1 possui campo \"Data da última conversão\" zerada."}},
        {0, {"0 Este arquivo deve ter somente um registro."}},
    };
    for (const auto& c : casos) {
        GravaMestres();
        std::string bytes;
        if (c.registros > 0) bytes = Bytes(Versao());
        // The second record is all zeros, so its two dates are reported. They come under position
        // 1, since positions in this file count from 0 and the healthy first record gives no line.
        if (c.registros > 1) bytes += std::string(sizeof(REG_QH_VERSAO), '\0');
        Grava(Dados("QHVERSAO.DAT"), bytes);
        // The messages pile up over the cases; without this, Arquivo would also return the lines
        // of the earlier ones.
        lista_.RemoveTodos();
        EXPECT_EQ(check_.CheckArquivosMestre(), 0);
        EXPECT_EQ(Arquivo("versão"), c.esperadas) << c.registros;
    }
}

TEST_F(CheckMestreTest, VersionsAboveThisBuildsAreReported) {
    REG_QH_VERSAO r = Versao();
    // The unchanged record comes first to show that the limits themselves are accepted.
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroVersao, r, 0), L{});
    // The fields are raised in another order than they are reported: the ECF version's line comes
    // first because the routine checks it first.
    r.VersaoPVDAV = 4;
    r.VersaoECF = kVersaoBaseDados + 1;
    r.Reservado26[37] = 1;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroVersao, r, 0),
              (L{"0 Registro na posição 0 possui campo \"Versão ECF\" fora dos valores permitidos "
                 "(6). Valor deve estar entre 0 e 5.",
                 "0 Registro na posição 0 possui campo \"Versão PVDAV\" fora dos valores "
                 "permitidos (4). Valor deve estar entre 0 e 3.",
                 "0 Registro na posição 0 possui informações no filler."}));
}

TEST_F(CheckMestreTest, COOLogDaysEachGetTheirLine) {
    GravaMestres();
    GravaReferencias();
    GravaRegistros("QHCOO20261213.DAT", std::vector{Carimbado(LogCOO(1, 20261213))});
    // The second record has counter 0. Its line says position 2, so positions start again at 1 in
    // each day's file.
    GravaRegistros("QHCOO20261214.DAT",
                   std::vector{Carimbado(LogCOO(2, 20261214)), Carimbado(LogCOO(0, 20261214))});
    // The name matches the prefix but has no date in it, so the file must give neither a day line
    // nor a fault.
    Grava(Dados("QHCOOXYZ.DAT"), std::string(144, '\0'));
    EXPECT_EQ(check_.CheckLogCOO(), 0);
    EXPECT_EQ(Linhas(), (L{"2 Início arquivo COO.", "2 Movimentos do dia 20261213.",
                           "2 Movimentos do dia 20261214.",
                           "0 Registro na posição 2 possui campo \"Contador de Ordem de "
                           "Operação\" fora dos valores permitidos (0). Valor deve estar entre 1 "
                           "e 4294967295.",
                           "2 Fim arquivo COO."}));
}

// A day file that does not open ends the COO walk; the group goes on.
TEST_F(CheckMestreTest, COOLogDayThatDoesNotOpenEndsTheWalk) {
    GravaMestres();
    GravaReferencias();
    // A link to a file that does not exist is found by name but cannot be opened. Its date is
    // earlier than the next file's, so the walk meets it first.
    std::filesystem::create_symlink(Dados("ausente"), Dados("QHCOO20261201.DAT"));
    // This record would give a line for its counter of 0. The absence of that line shows that the
    // walk ended at the day before it.
    GravaRegistros("QHCOO20261214.DAT", std::vector{Carimbado(LogCOO(0, 20261214))});
    // The empty monitor file lies after the COO log in the run, so its own line proves that the
    // group went on.
    GravaRegistros("QHSINCRO.DAT", std::vector<REG_QH_MONITORAMENTO_SINCRONIZACAO>{});
    EXPECT_EQ(check_.Executa(Filtro(1)), 0);
    EXPECT_EQ(Arquivo("COO"), L{"0 Falha ao abrir arquivo."});
    EXPECT_EQ(Arquivo("monitoramento sincronização"), L{"1 Arquivo está vazio."});
}

TEST_F(CheckMestreTest, MissingMonitorFileGivesNoLine) {
    GravaMestres();
    // Unlike the branch file, a missing monitor file is not a fault and does not even open a
    // frame.
    EXPECT_EQ(check_.CheckMonitoramentoSincronizacao(), 0);
    EXPECT_TRUE(Linhas().empty());
}

// The system keeps one operator-change file and one payment file per day:
// both are walked by day, and a change's payments are read in its own day's
// payment file.
TEST_F(CheckMestreTest, OperatorChangesAreWalkedByDayFiles) {
    GravaReferencias();
    GravaRegistros("QHTRO20261214.DAT", std::vector{Troca(1, 2)});
    GravaRegistros("QHTOP20261214.DAT", std::vector{Pagamento(), Pagamento(), Pagamento()});
    // Asks for payments 2 and 3, but this day's file holds two, so position 3 fails. The file of
    // the day before has three records and would satisfy the list, so the failure proves that the
    // right day is read.
    GravaRegistros("QHTRO20261215.DAT", std::vector{Troca(2, 2)});
    GravaRegistros("QHTOP20261215.DAT", std::vector{Pagamento(), Pagamento()});
    EXPECT_EQ(check_.CheckTrocaOperador(), 0);
    EXPECT_EQ(Linhas(),
              (L{"2 Início arquivo troca operador.", "2 Movimentos do dia 20261214.",
                 "2 Movimentos do dia 20261215.", "0 Falha ao ler registro na posição 3.",
                 "2 Fim arquivo troca operador.", "2 Início arquivo troca operador pagamento.",
                 "2 Movimentos do dia 20261214.", "2 Movimentos do dia 20261215.",
                 "2 Fim arquivo troca operador pagamento."}));
}

TEST_F(CheckMestreTest, OperatorChangeWithoutItsDaysPaymentFileCreatesNothing) {
    GravaReferencias();
    // Only the first change has a payment to look for. The second has an empty list, so a single
    // open failure is expected.
    GravaRegistros("QHTRO20261214.DAT", std::vector{Troca(1, 1), Troca(0, 0)});
    EXPECT_EQ(check_.CheckTrocaOperador(), 0);
    EXPECT_EQ(Linhas(), (L{"2 Início arquivo troca operador.", "2 Movimentos do dia 20261214.",
                           "0 Falha ao abrir arquivo.", "2 Fim arquivo troca operador."}));
    // With no payment file made by the check, the payment walk also finds no day and adds no
    // frame.
    EXPECT_FALSE(Existe(Dados("QHTOP20261214.DAT")));
}

TEST_F(CheckMestreTest, NoOperatorChangeDayGivesNoLine) {
    // Holds bytes but has neither date nor extension in its name, so it does not count as a day
    // file.
    Grava(Dados("QHTRO"), std::string(104, '\0'));
    EXPECT_EQ(check_.CheckTrocaOperador(), 0);
    EXPECT_TRUE(Linhas().empty());
}

// The discount limits are read through a read-only open: a removed
// "QHLIMDES.DAT" is reported and never made again.
TEST_F(CheckMestreTest, RemovedDiscountLimitFileIsNotCreated) {
    GravaMestres();
    // Removed after GravaMestres has written it, so that the rest of the base stays complete.
    std::filesystem::remove(Dados("QHLIMDES.DAT"));
    REG_QH_MESTRE_FILIAL comLimites{};
    std::memcpy(comLimites.UFFilial, "SP", 2);
    // Copied before the limits are set, so this branch has an empty list and must not add a second
    // failure line.
    REG_QH_MESTRE_FILIAL semLimites = comLimites;
    comLimites.PosicaoLimiteDesconto = 1;
    comLimites.QuantidadeLimiteDesconto = 1;
    GravaRegistros("QHMESFIL.DAT", std::vector{Carimbado(comLimites), Carimbado(semLimites)});
    EXPECT_EQ(check_.Executa(Filtro(1)), 0);
    EXPECT_EQ(Arquivo("mestre filial"), L{"0 Falha na inicialização dos arquivos."});
    // The missing-file line stands outside the frames, so it is counted over the whole report, and
    // it must come exactly once.
    const L linhas = Linhas();
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "0 Arquivo limite de desconto não existe."),
              1);
    EXPECT_FALSE(Existe(Dados("QHLIMDES.DAT")));
}

TEST_F(CheckMestreTest, ExportChildListsDoNotCreateAMissingFile) {
    REG_QH_EXPORTACAO r{};
    r.Separador = ';';
    std::memcpy(r.Codigo, "EXP1", 4);
    std::memcpy(r.Nome, "Vendas", 6);
    // The category list asks for one record while its file is never written. The field list stays
    // empty and adds no line.
    r.PosicaoCategoria = 1;
    r.QuantidadeCategoria = 1;
    GravaRegistros("QHEXPCAB.DAT", std::vector{r});
    GravaRegistros("QHEXPCMP.DAT", std::vector<REG_QH_EXPORTACAO_CAMPO>{});
    EXPECT_EQ(check_.CheckExportacao(), 0);
    EXPECT_EQ(Linhas(), (L{"2 Início arquivo exportação.", "0 Falha na inicialização dos arquivos.",
                           "2 Fim arquivo exportação.", "2 Início arquivo exportação campo.",
                           "1 Arquivo está vazio.", "2 Fim arquivo exportação campo."}));
    // Neither reading the list nor checking the category file itself may create it.
    EXPECT_FALSE(Existe(Dados("QHEXPCTG.DAT")));
}

}  // namespace
