/*
 * Drives CServidorMestre against files in the fixture's folders and checks both the status of the
 * calls and the bytes left on disk. A server has to get through Inicializa before it does its
 * work, while LeVersao, FazConversao and a read of branch zero answer without it. Branches and
 * printers are planted through acesso_ and the time through relogio_, so the expected stamps are
 * fixed numbers. The fixture aliases all name one class and serve to split the tests into start,
 * configuration and conversion groups.
 */
#include "vbnucleo/servidor/ServidorMestre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using CServidorMestreInicio = ServidorMestreTeste;
using CServidorMestreConfiguracao = ServidorMestreTeste;

// Status of a version query on a local base that has no version file.
constexpr long kSemArquivo = StatusArquivo(16055);
// The cast through int32_t makes the value negative before it widens to long. Without it a 64-bit
// long would hold a positive number and never equal a sign-extended status.
constexpr long kLockOcupado = static_cast<int32_t>(0x800407BDu);

// Plants a branch under its number for the server to find. The state goes in exactly as typed,
// which matters because "BA" and "ba" lead to different configurations below.
void DefineFilial(CDadosAcessoTeste& dados, uint32_t numero, const char* estado) {
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(numero);
    filial.SetEstado(estado);
    dados.DefineRegistro(numero, filial);
}

}  // namespace

TEST_F(CServidorMestreInicio, FirstStartWritesVersionFileAndDefaultShortcuts) {
    // With the version file gone, LeVersao has to create it before it can answer, and the later
    // Inicializa then finds it in place.
    std::filesystem::remove(Dados("QHVERSAO.DAT"));
    CServidorMestre servidor;
    _REG_QH_INF_VERSAOPS info;
    // The 0x5A fill shows that the zero in NecessitaConversao is written by the call and not left
    // over from a cleared record.
    std::memset(&info, 0x5A, sizeof info);
    ASSERT_EQ(servidor.LeVersao(Inicializacao(), &info), 0);
    EXPECT_EQ(info.NecessitaConversao, 0);
    EXPECT_EQ(info.VersaoBaseDados, 5);

    const std::string versao = Le(Dados("QHVERSAO.DAT"));
    ASSERT_EQ(versao.size(), 64u);
    const auto v = Registro<REG_QH_VERSAO>(Dados("QHVERSAO.DAT"), 0);
    EXPECT_EQ(v.DataCriacao, 20261214u);
    EXPECT_EQ(v.DataUltimaConversao, 20261214u);
    // Nine version numbers sit from offset 8 on, two bytes each with the low byte first. The
    // first, 5, is the database version that LeVersao also reported.
    const uint8_t esperadas[] = {5, 4, 5, 3, 1, 1, 2, 3, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<uint8_t>(versao[8 + 2 * i]), esperadas[i]) << i;
        EXPECT_EQ(versao[9 + 2 * i], '\0');
    }
    // The numbers end at 8 + 2 * 9 = 26, and the remaining 64 - 26 = 38 bytes must be zero.
    EXPECT_EQ(versao.substr(26), std::string(38, '\0'));

    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    const std::string atalhos = Dados("QHATALHO.DAT");
    // The count leaves out the header: slot 0 is 24 zero bytes and the shortcuts occupy slots 1 to
    // 99.
    ASSERT_EQ(Quantidade<REG_QH_ATALHO>(atalhos), 99);
    EXPECT_EQ(Le(atalhos).substr(0, 24), std::string(24, '\0'));
    // Counts the shortcuts looked for, since the checks inside the branches would pass silently if
    // none of them existed. Two come from screen 6 and one from screen 12, hence 3.
    int vistos = 0;
    for (int64_t i = 1; i <= 99; ++i) {
        const auto a = Registro<REG_QH_ATALHO>(atalhos, i);
        EXPECT_EQ(a.Excluido, 0);
        if (a.Tela == 6 && (a.Comando == 10 || a.Comando == 39)) {
            EXPECT_EQ(a.Tecla, 0);
            EXPECT_EQ(a.MostraAtalho, 0);
            EXPECT_EQ(a.Modificador, 0);
            ++vistos;
        }
        if (a.Tela == 12 && a.Comando == 20) {
            // 0x71 is F2, in the same key numbering that makes 0x77 F8.
            EXPECT_EQ(a.Tecla, 0x71);
            EXPECT_EQ(a.MostraAtalho, 1);
            ++vistos;
        }
    }
    EXPECT_EQ(vistos, 3);
    const auto primeiro = Registro<REG_QH_ATALHO>(atalhos, 1);
    EXPECT_EQ(primeiro.Tela, 1u);
    EXPECT_EQ(primeiro.Comando, 13u);
    EXPECT_EQ(primeiro.Tecla, 0x77);  // F8
}

// What decides is whether the file holds a record, not whether it exists: an empty file and a lone
// header both get the 99 defaults, while a single record is enough to keep the file as it is. That
// record is 24 bytes after a 24-byte header, and its first byte, 7, is the low byte of Tela.
TEST_F(CServidorMestreInicio, ShortcutsOfABaseAreNeverReset) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        int64_t registros;
    } casos[] = {
        {"empty file", "", 99},
        {"header only", std::string(24, '\0'), 99},
        {"one record", std::string(24, '\0') + std::string(1, '\x07') + std::string(23, '\0'), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(Dados("QHATALHO.DAT"), c.conteudo);
        CServidorMestre servidor;
        ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
        EXPECT_EQ(Quantidade<REG_QH_ATALHO>(Dados("QHATALHO.DAT")), c.registros);
        if (c.registros == 1) {
            EXPECT_EQ(Registro<REG_QH_ATALHO>(Dados("QHATALHO.DAT"), 1).Tela, 7u);
        }
    }
}

// A failed start must leave nothing behind: no shortcut file is created, and the object still
// counts as not initialised, so later calls are refused with their own status.
TEST_F(CServidorMestreInicio, StartWithoutMasterFileFails) {
    std::filesystem::remove(Dados("QHMESTRE.DAT"));
    CServidorMestre servidor;
    EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), QH_E_SEM_MESTRE);
    EXPECT_FALSE(servidor.EstaInicializado());
    EXPECT_FALSE(Existe(Dados("QHATALHO.DAT")));
    _REG_QH_VERSAOPS versao;
    EXPECT_EQ(servidor.LeVersaoSistema(&versao), QH_E_NAO_INICIALIZADO);
}

TEST_F(CServidorMestreInicio, LocalBaseStartsWithoutCreatingFiles) {
    std::filesystem::remove(Replicado("QHVERSAO.DAT"));
    CServidorMestre servidor;
    // Has to come before the first call, because it makes the server work in the replicated folder
    // instead of the central one.
    servidor.SetBaseLocal(true);
    _REG_QH_INF_VERSAOPS info{};
    EXPECT_EQ(servidor.LeVersao(Inicializacao(), &info), kSemArquivo);
    // On the central base the same query would have created the file; a local base reports the
    // missing file and writes nothing.
    EXPECT_FALSE(Existe(Replicado("QHVERSAO.DAT")));

    GravaVersao(Replicado("QHVERSAO.DAT"), kVersoesGrupo);
    EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // Shortcuts are checked in both folders, so a local start that wrote defaults to the central
    // base would be caught too.
    EXPECT_FALSE(Existe(Replicado("QHATALHO.DAT")));
    EXPECT_FALSE(Existe(Dados("QHATALHO.DAT")));
}

TEST_F(CServidorMestreInicio, VersionQueryTellsAPendingConversion) {
    // The first number is 2 where a current base has 4. An older group does not make the query
    // fail: it returns 0 and sets NecessitaConversao, and it is Inicializa that refuses the base.
    GravaVersao(Dados("QHVERSAO.DAT"), {2, 5, 3, 1, 1, 2, 3, 1});
    CServidorMestre servidor;
    _REG_QH_INF_VERSAOPS info{};
    EXPECT_EQ(servidor.LeVersao(Inicializacao(), &info), 0);
    EXPECT_EQ(info.NecessitaConversao, 1);
    EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), QH_E_VERSAO_BASE);

    // Here the seventh number is 4 against a current 3. A base newer than the program cannot be
    // converted, so already the query returns the error.
    GravaVersao(Dados("QHVERSAO.DAT"), {4, 5, 3, 1, 1, 2, 4, 1});
    EXPECT_EQ(servidor.LeVersao(Inicializacao(), &info), QH_E_VERSAO_BASE);
}

TEST_F(CServidorMestreInicio, SystemVersionAndGenericEntry) {
    CServidorMestre servidor;
    _REG_QH_FUNCAO_GENERICAPS** saida = nullptr;
    const auto& entrada = *reinterpret_cast<const _REG_QH_FUNCAO_GENERICAPS*>("");
    // The initialisation check comes first; once the server has started, the same call gets past
    // it and answers E_NOTIMPL.
    EXPECT_EQ(servidor.FuncaoGenerica(1, entrada, saida), QH_E_NAO_INICIALIZADO);
    ASSERT_EQ(servidor.Inicializa(Inicializacao()), 0);
    EXPECT_EQ(servidor.FuncaoGenerica(1, entrada, saida), E_NOTIMPL);

    _REG_QH_VERSAOPS versao;
    std::memset(&versao, 0x5A, sizeof versao);
    EXPECT_EQ(servidor.LeVersaoSistema(&versao), 0);
    EXPECT_EQ(versao.DataCriacao, 20120101u);
    EXPECT_EQ(versao.VersaoECF, 5);
    EXPECT_EQ(versao.VersaoMestre, 4);
    EXPECT_EQ(versao.VersaoRelatorio, 1);
    // Both bytes held 0x5A before the call, so a zero sum shows that the reserved area was cleared
    // as well.
    EXPECT_EQ(versao.Reservado26[0] + versao.Reservado26[21], 0);
}

// GravaMestre has to merge with the stored record instead of replacing it. The file is seeded with
// values in fields the write must not touch, and these have to survive next to the new settings.
TEST_F(CServidorMestreConfiguracao, MasterWriteKeepsWhatTheServerNeverWrites) {
    REG_QH_MESTRE guardado{};
    guardado.CodigoCliente = 4321;
    guardado.Reservado4[3] = 9;
    guardado.DataUltimaAtualizacaoAutomaticaVelmo = 20250101;
    guardado.HoraUltimaAtualizacaoAutomaticaVelmo = 120000;
    guardado.Reservado261[100] = 7;
    Grava(Dados("QHMESTRE.DAT"), std::string(reinterpret_cast<const char*>(&guardado), 512));

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_MESTREPS mestre{};
    mestre.LimiteDesconto.int64 = 12345;
    mestre.DataVisualizacaoFinal = 201602;
    // A decoy: the stored date must win over this 1. The date changes through
    // GravaDataAtualizacoes instead, as the flag test shows.
    mestre.DataUltimaAtualizacaoAutomaticaVelmo = 1;
    mestre.HabilitaAtualizacaoAutomaticaVelmo = 1;
    mestre.CupomFiscalConfirmarFinalizacaoPagto = 1;
    // Thirteen letters for a field that holds twelve in the file, so the M is cut off.
    std::strcpy(mestre.DescricaoCabecalhoDAV, "ABCDEFGHIJKLM");
    std::strcpy(mestre.IdentificadorCodigoBarras, "2");
    ASSERT_EQ(servidor.GravaMestre(mestre), 0);

    const auto r = Registro<REG_QH_MESTRE>(Dados("QHMESTRE.DAT"), 0);
    EXPECT_EQ(r.CodigoCliente, 4321u);
    EXPECT_EQ(r.Reservado4[3], 9);
    EXPECT_EQ(r.Reservado261[100], 7);
    EXPECT_EQ(uint32_t{r.DataUltimaAtualizacaoAutomaticaVelmo}, 20250101u);
    EXPECT_EQ(int64_t{r.LimiteDesconto.int64}, 12345);
    EXPECT_EQ(r.DataVisualizacaoFinal, 201602u);
    EXPECT_EQ(r.HabilitaAtualizacaoAutomaticaVelmo, 1);
    EXPECT_EQ(r.CupomFiscalConfirmarFinalizacaoPagto, 1);
    // The length is given because the twelve letters fill the disk field and leave no room for a
    // terminator. The interface record read back below does end in one.
    EXPECT_EQ(std::string(r.DescricaoCabecalhoDAV, 12), "ABCDEFGHIJKL");

    _REG_QH_MESTREPS lido{};
    lido.ConversaoRealizada = 3;  // no place in the file: kept
    ASSERT_EQ(servidor.LeMestre(&lido), 0);
    EXPECT_EQ(lido.ConversaoRealizada, 3);
    EXPECT_EQ(lido.DataUltimaAtualizacaoAutomaticaVelmo, 20250101u);
    EXPECT_EQ(std::string(lido.DescricaoCabecalhoDAV), "ABCDEFGHIJKL");
    EXPECT_EQ(std::string(lido.IdentificadorCodigoBarras), "2");
    uint32_t codigo = 0;
    // The client code comes back in the first four bytes of Reservado0, a byte array, so it is
    // copied out instead of being read through a cast pointer.
    std::memcpy(&codigo, lido.Reservado0, 4);
    EXPECT_EQ(codigo, 4321u);
}

// Flags are bits that combine: 0x2800 is 0x2000 + 0x0800 and stamps two dates, and 0x80000003
// stamps three. 0x1000 and 0x4000 stamp no date in this record, yet the call still succeeds.
TEST_F(CServidorMestreConfiguracao, UpdateDatesByFlag) {
    struct Caso {
        uint32_t flags;
        std::vector<size_t> pares;  // offsets of the dates set
    } casos[] = {
        {0x1000, {}},
        {0x4000, {}},
        {0x0001, {offsetof(REG_QH_MESTRE, DataAtualizacaoFiliais)}},
        {0x2800,
         {offsetof(REG_QH_MESTRE, DataAtualizacaoEmissoresECF),
          offsetof(REG_QH_MESTRE, DataAtualizacaoEquipamentos)}},
        {0x80000003,
         {offsetof(REG_QH_MESTRE, DataAtualizacaoUsuario),
          offsetof(REG_QH_MESTRE, DataAtualizacaoFiliais),
          offsetof(REG_QH_MESTRE, DataUltimaAtualizacaoAutomaticaVelmo)}},
    };
    relogio_.DefineAgora({2026, 12, 14, 15, 30, 45});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flags);
        // Each case starts from a blank record, otherwise stamps of the previous case would show
        // up in the comparison.
        Grava(Dados("QHMESTRE.DAT"), std::string(512, '\0'));
        CServidorMestre servidor;
        ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
        ASSERT_EQ(servidor.GravaDataAtualizacoes(c.flags), 0);
        // The expected file is built whole and compared byte by byte, so a stamp in a wrong place
        // fails as surely as a missing one.
        std::string esperado(512, '\0');
        for (size_t offset : c.pares) {
            // A date is packed as year * 10000 + month * 100 + day and a time as hour * 10000 +
            // minute * 100 + second, so 15:30:45 gives 153045. The time lies in the four bytes
            // right after its date.
            const uint32_t data = 20261214, hora = 153045;
            std::memcpy(esperado.data() + offset, &data, 4);
            std::memcpy(esperado.data() + offset + 4, &hora, 4);
        }
        EXPECT_EQ(Le(Dados("QHMESTRE.DAT")), esperado);
    }
}

// Branch number 0 is answered before the initialisation check, with a record cleared over its full
// size. Number 1 goes on to that check and fails.
TEST_F(CServidorMestreConfiguracao, BranchZeroIsEmptyEvenWithoutInitialisation) {
    CServidorMestre servidor;
    _REG_QH_MESTRE_FILIALPS filial;
    std::memset(&filial, 0x5A, sizeof filial);
    EXPECT_EQ(servidor.LeMestreFilial(0, &filial, 2), 0);
    const _REG_QH_MESTRE_FILIALPS zero{};
    EXPECT_EQ(std::memcmp(&filial, &zero, sizeof zero), 0);
    EXPECT_EQ(servidor.LeMestreFilial(1, &filial, 2), QH_E_NAO_INICIALIZADO);
}

TEST_F(CServidorMestreConfiguracao, FirstReadCreatesTheBranchWithThePafConfigurationOfItsState) {
    struct Caso {
        const char* estado;
        // Letter case matters for part of these. The profile and the two manual note fields need
        // capitals, so "ba" gets profile 0 where "BA" gets 4. The state programme fields do not:
        // "df" still turns on notaLegal and cpf, and "rj" turns on cupomMania.
        uint8_t perfil, emissorDAV, minas, cupomMania, notaLegal, paraiba, cpf, telaDiversa,
            telaCupom, codBarras;
    } casos[] = {
        {"BA", 4, 1, 0, 0, 0, 0, 0, 1, 0, 1}, {"ba", 0, 1, 0, 0, 0, 0, 0, 0, 1, 1},
        {"MG", 2, 1, 1, 0, 0, 0, 0, 0, 1, 1}, {"ES", 3, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {"PB", 3, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {"df", 0, 1, 0, 0, 1, 0, 1, 0, 1, 1},
        {"DF", 1, 1, 0, 0, 1, 0, 1, 0, 1, 1}, {"rj", 0, 1, 0, 1, 0, 0, 0, 0, 1, 1},
        {"SP", 0, 1, 0, 0, 0, 0, 0, 0, 1, 1},
    };
    // The folder is kept between cases, so branch n is created as the nth record and its number
    // can serve as its position in the file.
    uint32_t numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        DefineFilial(acesso_.Dados(), ++numero, c.estado);
        CServidorMestre servidor;
        ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
        _REG_QH_MESTRE_FILIALPS f{};
        ASSERT_EQ(servidor.LeMestreFilial(numero, &f, 2), 0);
        EXPECT_EQ(f.PonteiroFilial, numero);
        EXPECT_EQ(std::string(f.UFFilial), c.estado);
        EXPECT_EQ(f.ConfiguracaoPAF_Perfil, c.perfil);
        EXPECT_EQ(f.ConfiguracaoPAF_EquipamentoEmissorDAV, c.emissorDAV);
        EXPECT_EQ(f.ConfiguracaoPAF_MinasLegal, c.minas);
        EXPECT_EQ(f.ConfiguracaoPAF_CupomMania, c.cupomMania);
        EXPECT_EQ(f.ConfiguracaoPAF_NotaLegal, c.notaLegal);
        EXPECT_EQ(f.ConfiguracaoPAF_ParaibaLegal, c.paraiba);
        EXPECT_EQ(f.ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente, c.cpf);
        EXPECT_EQ(f.ConfiguracaoPAF_NotaManualTelaDiversa, c.telaDiversa);
        EXPECT_EQ(f.ConfiguracaoPAF_NotaManualTelaCupom, c.telaCupom);
        EXPECT_EQ(f.ConfiguracaoPAF_ImprimirCodBarrasPV, c.codBarras);
        // From here on the values are the same whatever the state.
        EXPECT_EQ(f.ConfiguracaoPAF_TipoFuncionamentoRede, 0);
        EXPECT_EQ(f.ConfiguracaoPAF_RegistroContaCliente, 2);
        EXPECT_EQ(f.ConfiguracaoPAF_EmiteDAVOS, 1);
        EXPECT_EQ(f.ConfiguracaoPAF_FarmaciaManipulacao, 2);
        EXPECT_EQ(f.ConfiguracaoPAF_PrestServCinemasEspetaculos, 2);

        // The stored record is the one read, and its stamp is the MD5 of its
        // first 224 bytes.
        const auto r = Registro<REG_QH_MESTRE_FILIAL>(Dados("QHMESFIL.DAT"), numero);
        EXPECT_EQ(r.PonteiroFilial, numero);
        EXPECT_EQ(r.ConfiguracaoPAF_Perfil, c.perfil);
        // The stamp is 32 characters read with an explicit length, and it is compared for the
        // first branch alone.
        if (numero == 1) {
            EXPECT_EQ(std::string(r.MD5, 32), Md5sum(&r, 224));
        }
    }
    EXPECT_EQ(Quantidade<REG_QH_MESTRE_FILIAL>(Dados("QHMESFIL.DAT")), numero);
}

// The branch record is created before the branch data is fetched. When the fetch fails, its status
// comes back unchanged and the caller's record stays empty.
TEST_F(CServidorMestreConfiguracao, FailedBranchReadLeavesTheRecordEmpty) {
    acesso_.Dados().DefineFalha("LeFilial", StatusArquivo(16021));
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_MESTRE_FILIALPS f{};
    EXPECT_EQ(servidor.LeMestreFilial(3, &f, 2), StatusArquivo(16021));
    EXPECT_EQ(f.PonteiroFilial, 0u);
    // The branch record exists, still without its configuration.
    const auto r = Registro<REG_QH_MESTRE_FILIAL>(Dados("QHMESFIL.DAT"), 1);
    // Branch 3 is at position 1: records are stored in order of creation, so a position says
    // nothing about the branch number.
    EXPECT_EQ(r.PonteiroFilial, 3u);
    EXPECT_EQ(r.UFFilial[0], '\0');
}

// Limits are appended and never overwritten: three writes of two limits leave 6 records, while the
// branch itself stays a single record that is updated.
TEST_F(CServidorMestreConfiguracao, EveryBranchWriteAppendsANewLimitRunAndOnlyTheLastIsRead) {
    DefineFilial(acesso_.Dados(), 5, "SP");
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    for (int vez = 1; vez <= 3; ++vez) {
        _REG_QH_LIMITE_DESCONTOPS limites[2] = {};
        // Users are 10 and 11 on the first pass, 20 and 21 on the second, 30 and 31 on the third,
        // so the values read back tell which run they came from.
        limites[0].PonteiroUsuario = 10 * vez;
        limites[1].PonteiroUsuario = 10 * vez + 1;
        limites[1].LimiteDesconto.int64 = vez;
        _REG_QH_MESTRE_FILIALPS f{};
        f.PonteiroFilial = 5;
        f.DataInicioOperacaoECF = 20990101;  // read-only: never written
        std::strcpy(f.UFFilial, "SP");
        f.QuantidadeLimiteDesconto = 2;
        f.ListaLimiteDesconto = limites;
        ASSERT_EQ(servidor.GravaMestreFilial(5, f), 0);
    }
    EXPECT_EQ(Quantidade<REG_QH_LIMITE_DESCONTO>(Dados("QHLIMDES.DAT")), 6);
    EXPECT_EQ(Quantidade<REG_QH_MESTRE_FILIAL>(Dados("QHMESFIL.DAT")), 1);

    _REG_QH_MESTRE_FILIALPS lido{};
    ASSERT_EQ(servidor.LeMestreFilial(5, &lido, 2), 0);
    EXPECT_EQ(lido.DataInicioOperacaoECF, 0u);
    ASSERT_EQ(lido.QuantidadeLimiteDesconto, 2);
    _REG_QH_LIMITE_DESCONTOPS* limites = lido.ListaLimiteDesconto;
    ASSERT_NE(limites, nullptr);
    EXPECT_EQ(limites[0].PonteiroUsuario, 30u);
    EXPECT_EQ(limites[1].PonteiroUsuario, 31u);
    EXPECT_EQ(limites[1].LimiteDesconto.int64, 3);
    // The list returned by the read belongs to the caller and is released with delete[].
    delete[] limites;

    _REG_QH_MESTRE_FILIALPS semLimites{};
    // With 0 instead of 2 as the last argument the limits are not loaded, although they are still
    // in the file.
    ASSERT_EQ(servidor.LeMestreFilial(5, &semLimites, 0), 0);
    EXPECT_EQ(semLimites.QuantidadeLimiteDesconto, 0);
}

TEST_F(CServidorMestreConfiguracao, WriterFailsWhileAnotherProcessHoldsTheMasterLock) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // The lock is taken in a separate process and held until the parent signals. It goes when
    // marca is destroyed at the end of the function; a result of 1 means it could not be taken at
    // all.
    Filho outro([this](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(dados_, CServidor::MARCA_MESTRE) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Without this wait the writes below could run before the child holds the lock, and succeed.
    EXPECT_TRUE(outro.Aguarda());
    EXPECT_EQ(servidor.GravaMestre(_REG_QH_MESTREPS{}), kLockOcupado);
    EXPECT_EQ(servidor.GravaDataAtualizacoes(1), kLockOcupado);
    // A refused write must not have changed a single byte.
    EXPECT_EQ(Le(Dados("QHMESTRE.DAT")), std::string(512, '\0'));
    outro.Sinaliza();
    // Waiting for the child to end makes sure the lock is free before the last write is tried.
    EXPECT_EQ(outro.Termina(), 0);
    EXPECT_EQ(servidor.GravaDataAtualizacoes(1), 0);
}

TEST_F(CServidorMestreConfiguracao, SynchronisationMonitorPerPrinter) {
    CQHDadosEmissorECF emissor;
    emissor.SetPonteiroECF(7);
    emissor.SetPonteiroFilial(2);
    // Printer 7 is planted twice, by serial number and by record number, because an update names
    // it by serial and the search works from the number stored in the monitor record.
    acesso_.Dados().DefineRegistroCodigo("SERIE7", emissor);
    acesso_.Dados().DefineRegistro(7u, emissor);
    emissor.SetPonteiroECF(0);
    // Printer 0 gets a branch other than 2, so the branch filter below has something to leave out.
    emissor.SetPonteiroFilial(9);
    acesso_.Dados().DefineRegistro(0u, emissor);

    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_INFO_SINCRONIZACAOPS info{};
    // A local base starts normally but refuses to record synchronisation.
    EXPECT_EQ(local.AtualizaDataSincronizacao(&info), QH_E_TIPO_BASE);

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    relogio_.DefineAgora({2026, 12, 14, 8, 9, 10});
    // Nothing to record still creates the unknown printer's record.
    ASSERT_EQ(servidor.AtualizaDataSincronizacao(&info), 0);
    std::strcpy(info.NumeroSerial, "SERIE7");
    // Three flags here and one in the next call must end as four stamped dates in one record, so
    // the second call adds to the first.
    info.FlagsAtualizacao = 0x0002 | 0x0200 | 0x40000000;
    info.DataUltimoMovimento = 20261213;
    ASSERT_EQ(servidor.AtualizaDataSincronizacao(&info), 0);
    info.FlagsAtualizacao = 0x0004;
    // Zero means no new movement date: the one stored by the previous call has to remain.
    info.DataUltimoMovimento = 0;
    ASSERT_EQ(servidor.AtualizaDataSincronizacao(&info), 0);

    // One record for the unknown printer, created first, and one for printer 7, which both later
    // calls share.
    ASSERT_EQ(Quantidade<REG_QH_MONITORAMENTO_SINCRONIZACAO>(Dados("QHSINCRO.DAT")), 2);
    const auto r = Registro<REG_QH_MONITORAMENTO_SINCRONIZACAO>(Dados("QHSINCRO.DAT"), 2);
    EXPECT_EQ(r.PonteiroECF, 7u);
    EXPECT_EQ(r.DataAtualizacaoControle, 20261214u);
    // 8:09:10 packs to 80910, without a leading zero.
    EXPECT_EQ(r.HoraAtualizacaoControle, 80910u);
    EXPECT_EQ(r.DataAtualizacaoProdServ, 20261214u);
    EXPECT_EQ(r.DataAtualizacaoBaseCentral, 20261214u);
    EXPECT_EQ(r.DataAtualizacaoCliente, 20261214u);
    EXPECT_EQ(r.DataAtualizacaoVendedor, 0u);
    EXPECT_EQ(r.DataUltimoMovimento, 20261213u);
    EXPECT_EQ(Registro<REG_QH_MONITORAMENTO_SINCRONIZACAO>(Dados("QHSINCRO.DAT"), 1).PonteiroECF,
              0u);

    _REG_QH_LISTA_MONITORAMENTO_SINCRONIZACAOPS lista{};
    // A zero in a filter field means no restriction, so this first search returns both records.
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro{};
    ASSERT_EQ(servidor.BuscaMonitoramentoSincronizacao(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 2u);
    // The list is allocated by the search, so it is released before the same variable is filled
    // again.
    LiberaLista(&lista);
    filtro.PonteiroFilial = 2;
    ASSERT_EQ(servidor.BuscaMonitoramentoSincronizacao(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    EXPECT_EQ(lista.Lista[0].PonteiroECF, 7u);
    EXPECT_EQ(lista.Lista[0].DataUltimoMovimento, 20261213u);
    LiberaLista(&lista);
    filtro.PonteiroFilial = 0;
    filtro.PonteiroECF = 3;
    // A search with no match succeeds with a count of 0; it is not an error.
    ASSERT_EQ(servidor.BuscaMonitoramentoSincronizacao(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
}

using CServidorMestreConversao = ServidorMestreTeste;

// When there is nothing to convert, the call ends at the version check, before the lock whose file
// would stay in the folder. Converting does not start the server either.
TEST_F(CServidorMestreConversao, CurrentBaseReturnsTheChecksStatusAndTakesNoLock) {
    CServidorMestre servidor;
    EXPECT_EQ(servidor.FazConversao(Inicializacao()), 0);
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
    EXPECT_FALSE(servidor.EstaInicializado());
}

TEST_F(CServidorMestreConversao, LocalBaseObjectConvertsTheReplicatedBaseOnly) {
    // The sixth number is 1 against a current 2, so both bases need converting and only the
    // replicated one may change.
    const uint16_t antigos[8] = {4, 5, 3, 1, 1, 1, 3, 1};
    GravaVersao(Dados("QHVERSAO.DAT"), antigos);
    GravaVersao(instalacao_ + "/Replicado/QHVERSAO.DAT", antigos);
    CServidorMestre local;
    local.SetBaseLocal(true);
    EXPECT_EQ(local.FazConversao(Inicializacao()), 0);
    EXPECT_EQ(Registro<REG_QH_VERSAO>(instalacao_ + "/Replicado/QHVERSAO.DAT", 0).VersaoMapaResumo,
              2);
    EXPECT_EQ(Registro<REG_QH_VERSAO>(Dados("QHVERSAO.DAT"), 0).VersaoMapaResumo, 1);
    // The local conversion uses a lock file of its own in the replicated folder, so it does not
    // hold up the central base.
    EXPECT_TRUE(Existe(instalacao_ + "/Replicado/XXMARCA9.DAT"));
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
}

// The company becomes part of a folder path, so a step to the parent folder, a separator or an
// empty name is rejected with E_INVALIDARG.
TEST_F(CServidorMestreConversao, CompanyThatIsNoSafeFolderNameIsRefused) {
    CServidorMestre servidor;
    for (const char* empresa : {"../001", "a/b", ""}) {
        EXPECT_EQ(servidor.FazConversao(Inicializacao(empresa)), E_INVALIDARG) << empresa;
    }
}
