/*
 * Checks how a server object starts on a base, and how a long list write gives up its lock and
 * takes it back on the way. The fixture writes a current version file in both the company and the
 * replicated folder; a test then spoils one of them, or another piece of the set-up, and looks at
 * the status and at the files left behind. Time comes from a fake clock, so pauses and lock waits
 * are counted and not spent. GravaLista stands in for the list writes of the real servers and
 * reports one result byte per element.
 */
#include "vbnucleo/servidor/Servidor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The eight group versions that the start check accepts. Tests change single entries to make a
// base that is older or newer.
constexpr uint16_t kAtuais[8] = {4, 5, 3, 1, 1, 2, 3, 1};
constexpr uint32_t kTamanhoCtrlEstoque = 24;

// A server object with one list write of the shape that every server's list
// writes follow, over the stock control file (lock 3).
class CServidorTeste : public CServidor {
public:
    using CServidor::CriaMarca;
    using CServidor::InicializaBuffer;

    // resultados needs room for quantidade bytes. They are cleared before anything can fail, so
    // after an early return a 0 marks each element that was not written. The start check comes
    // before any file is touched, and the lock is taken before the buffer is opened for writing.
    long GravaLista(uint32_t quantidade, uint8_t* resultados) {
        std::memset(resultados, 0, quantidade);
        if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
        CQHArqBufferCtrlEstoque buffer;
        if (const long r = InicializaBuffer(&buffer); r < 0) return r;
        CQHArqMarca marca;
        if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_DADOS_VELMO); r < 0) return r;
        if (const long r = buffer.Abrir('G'); r < 0) return r;
        for (uint32_t i = 0; i < quantidade; ++i) {
            // Called for every element; the call itself decides from the index when a renewal is
            // due. It takes the buffer as well as the lock because both are affected by the
            // renewal. On failure the loop ends, and records already written stay in the file.
            if (const long r = RenovaMarcaArquivos(i, MARCA_DADOS_VELMO, &marca, &buffer); r < 0) {
                return r;
            }
            uint8_t registro[kTamanhoCtrlEstoque] = {};
            registro[0] = static_cast<uint8_t>(i);
            // With the index at 0 the record is added at the end, so the file grows by one for
            // each element.
            int64_t indice = 0;
            if (const int e = buffer.ArqCtrlEstoque.GravaRegistro(registro, &indice); e != 0) {
                return StatusArquivo(e);
            }
            // Set only after the record is written, so a 1 always has a record behind it.
            resultados[i] = 1;
        }
        return 0;
    }
};

// The fake clock with a hook on every sleep: another holder of the lock acts
// in the pause of a renewal.
class RelogioComPausa : public RelogioFalso {
public:
    // The hook runs before the clock moves on, while the caller is still inside its pause.
    void Dorme(uint32_t ms) override {
        if (aoDormir) aoDormir(ms);
        RelogioFalso::Dorme(ms);
    }
    // May be left empty, and then the clock behaves like the plain fake one.
    std::function<void(uint32_t)> aoDormir;
};

class CServidorBase : public BaseTeste {
protected:
    void SetUp() override {
        // Must come first, since the folder paths used below come from the base fixture.
        BaseTeste::SetUp();
        std::filesystem::create_directories(instalacao_ + "/Replicado");
        GravaVersao(Dados("QHVERSAO.DAT"), 5, kAtuais);
        GravaVersao(Replicado("QHVERSAO.DAT"), 5, kAtuais);
    }

    // Taking the groups as a reference to an array of eight keeps sizeof grupos at 16 bytes; a
    // plain pointer would copy only its own size.
    static void GravaVersao(const std::string& caminho, uint16_t base,
                            const uint16_t (&grupos)[8]) {
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.DataUltimaConversao = 20120102;
        v.VersaoECF = base;
        // One copy fills eight 16-bit fields, so it depends on them lying together in the record
        // from VersaoMestre on.
        std::memcpy(&v.VersaoMestre, grupos, sizeof grupos);
        Grava(caminho, std::string(reinterpret_cast<const char*>(&v), sizeof v));
    }

    static uint64_t Registros(const std::string& caminho) {
        const auto tamanho = std::filesystem::file_size(caminho);
        // The first slot of the file is not a record: 50 records take 51 slots of 24 bytes, 1224
        // in all, and 1224 / 24 - 1 gives 50. The file must exist and hold at least that first
        // slot.
        return tamanho / kTamanhoCtrlEstoque - 1;
    }
};

}  // namespace

TEST_F(CServidorBase, StartRunsTheVersionCheckOfTheBase) {
    // Only the group versions decide. A different base version alone still starts, while a group
    // that is lower (2 for 4) or higher (4 for 3) gives the same refusal. A missing file is
    // reported with its own file status.
    struct Caso {
        const char* nome;
        uint16_t base;
        uint16_t grupos[8];
        bool semArquivo;
        long status;
    } casos[] = {
        {"current", 5, {4, 5, 3, 1, 1, 2, 3, 1}, false, 0},
        {"only the base version differs", 3, {4, 5, 3, 1, 1, 2, 3, 1}, false, 0},
        {"an older group needs conversion", 5, {2, 5, 3, 1, 1, 2, 3, 1}, false, QH_E_VERSAO_BASE},
        {"written by a newer build", 5, {4, 5, 3, 1, 1, 2, 4, 1}, false, QH_E_VERSAO_BASE},
        {"no version file", 5, {}, true, StatusArquivo(16055)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.semArquivo) {
            std::filesystem::remove(Dados("QHVERSAO.DAT"));
        } else {
            GravaVersao(Dados("QHVERSAO.DAT"), c.base, c.grupos);
        }
        CServidorTeste servidor;
        EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), c.status);
        EXPECT_EQ(servidor.EstaInicializado(), c.status == 0);
    }
}

// An update run killed during its copy back leaves a commit record and
// temporaries: the next start finishes that copy (or drops temporaries that
// never got their record) before the version check reads the base.
TEST_F(CServidorBase, StartFinishesACopyBackThatACrashCutShort) {
    Grava(Dados("QHCLIENT.DAT"), "velho");
    Grava(Dados(CQHCopiaAtomica::NomeTemporario("QHCLIENT.DAT")), "novo");
    // The record names the file and ends with FIM, so the temporary counts as complete and takes
    // the place of the old data.
    Grava(Dados(CQHCopiaAtomica::kNomeRegistro), "ZVCOPIA 1\nQHCLIENT.DAT\nFIM\n");
    CServidorTeste servidor;
    EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), "novo");
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));

    // This temporary has no record, so it may be half written. It must be dropped, and the data
    // stays "novo".
    Grava(Dados(CQHCopiaAtomica::NomeTemporario("QHCLIENT.DAT")), "meio");
    CServidorTeste outro;
    EXPECT_EQ(outro.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), "novo");
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
}

TEST_F(CServidorBase, FailedStartAnswersNotInitialisedAndTouchesNoFile) {
    GravaVersao(Dados("QHVERSAO.DAT"), 5, {2, 5, 3, 1, 1, 2, 3, 1});
    CServidorTeste servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), QH_E_VERSAO_BASE);

    // Left unset on purpose of the check: GravaLista clears it even when it refuses to run.
    uint8_t resultados[3];
    EXPECT_EQ(servidor.GravaLista(3, resultados), QH_E_NAO_INICIALIZADO);
    // Neither the data file nor the lock file may appear, so the refusal has to come before the
    // lock is taken.
    EXPECT_FALSE(Existe(Dados("QHCTRES.DAT")));
    EXPECT_FALSE(Existe(Dados("XXMARCA3.DAT")));

    // Once the base is converted the same object starts.
    GravaVersao(Dados("QHVERSAO.DAT"), 5, kAtuais);
    EXPECT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(servidor.GravaLista(3, resultados), 0);
}

TEST_F(CServidorBase, LocalBaseFlagChoosesWhichBaseIsChecked) {
    // Only the company's version file is made old. The replicated one stays current, so the two
    // servers below get different answers from the same set-up. The flag is set before Inicializa,
    // which uses it to pick the folder.
    GravaVersao(Dados("QHVERSAO.DAT"), 5, {2, 5, 3, 1, 1, 2, 3, 1});
    CServidorTeste local;
    local.SetBaseLocal(true);
    EXPECT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);

    CServidorTeste central;
    EXPECT_FALSE(central.GetBaseLocal());
    EXPECT_EQ(central.Inicializa(kEmpresa, 1, 1), QH_E_VERSAO_BASE);
}

TEST_F(CServidorBase, UnknownFoldersAreReported) {
    CServidorTeste semEmpresa;
    EXPECT_EQ(semEmpresa.Inicializa("XYZ", 1, 1), QH_E_SEM_DIRETORIO_DADOS);

    // The replicated folder is found through this installation path, so only a server set to the
    // local base misses it.
    ASSERT_TRUE(Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path"));
    CServidorTeste semInstalacao;
    semInstalacao.SetBaseLocal(true);
    EXPECT_EQ(semInstalacao.Inicializa(kEmpresa, 1, 1), QH_E_SEM_DIRETORIO_REPLICADO);
}

TEST_F(CServidorBase, PendingConversionCheckTellsTheStoredVersion) {
    GravaVersao(Dados("QHVERSAO.DAT"), 5, {4, 5, 2, 1, 1, 2, 3, 1});
    CServidorTeste servidor;
    CQHDadosInicializa dados;
    dados.SetEmpresa(kEmpresa);
    dados.SetUsuario(7);
    dados.SetNumeroSessao(9);
    _REG_QH_INF_VERSAOPS info;
    // Filled with a pattern so that the values checked below must have been written by the call,
    // which fills them even when it returns a failure.
    std::memset(&info, 0x5A, sizeof info);

    EXPECT_EQ(CServidor::VerificaConversaoPendente(servidor, dados.GetDados(), &info),
              QH_E_VERSAO_BASE);
    EXPECT_EQ(info.VersaoBaseDados, 5);
    EXPECT_EQ(info.NecessitaConversao, 1);

    GravaVersao(Dados("QHVERSAO.DAT"), 5, kAtuais);
    EXPECT_EQ(CServidor::VerificaConversaoPendente(servidor, dados.GetDados(), &info), 0);
    EXPECT_EQ(info.NecessitaConversao, 0);
}

TEST_F(CServidorBase, ListWriteRenewsTheLockBeforeEveryFiftiethElement) {
    struct Caso {
        // The lock is renewed before indexes 50, 100 and 150, never before index 0. So 50 elements
        // need no renewal, 51 need one, 100 still one because index 100 is not reached, and 151
        // need three.
        uint32_t quantidade;
        int renovacoes;
    } casos[] = {{1, 0}, {49, 0}, {50, 0}, {51, 1}, {100, 1}, {101, 2}, {151, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        // Records are appended, so the file of the previous case has to go before this one is
        // counted.
        std::filesystem::remove(Dados("QHCTRES.DAT"));
        CServidorTeste servidor;
        ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
        // Read after the start, so that only the sleeps of the list write are counted.
        const int dormidas = relogio_.chamadasDorme;
        const uint32_t inicio = relogio_.Ticks();

        std::vector<uint8_t> resultados(c.quantidade, 0xEE);
        EXPECT_EQ(servidor.GravaLista(c.quantidade, resultados.data()), 0);
        EXPECT_EQ(relogio_.chamadasDorme - dormidas, c.renovacoes);
        EXPECT_EQ(relogio_.Ticks() - inicio, c.renovacoes * CServidor::kPausaRenovacaoMs);
        EXPECT_EQ(resultados, std::vector<uint8_t>(c.quantidade, 1));
        EXPECT_EQ(Registros(Dados("QHCTRES.DAT")), c.quantidade);
    }
}

TEST_F(CServidorBase, AnotherWriterGetsTheLockDuringThePause) {
    RelogioComPausa relogio;
    Relogio::Define(&relogio);
    int tomadas = 0;
    relogio.aoDormir = [&](uint32_t ms) {
        // The hook sees every sleep on this clock, including any made while waiting for a lock, so
        // it acts only on the length of the renewal pause.
        if (ms != CServidor::kPausaRenovacaoMs) return;
        CQHArqMarca outro;
        // The take succeeds only if the server let go of the lock before sleeping. The local
        // object gives it up again when the hook returns, and the write can go on.
        if (outro.CriaMarca(dados_, CServidor::MARCA_DADOS_VELMO) == 0) ++tomadas;
    };
    CServidorTeste servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    std::vector<uint8_t> resultados(120);
    EXPECT_EQ(servidor.GravaLista(120, resultados.data()), 0);
    // 120 elements pass indexes 50 and 100, so there are two pauses and one take in each.
    EXPECT_EQ(tomadas, 2);
    EXPECT_EQ(Registros(Dados("QHCTRES.DAT")), 120u);
}

TEST_F(CServidorBase, RenewalThatNeverGetsTheLockBackStopsTheListWrite) {
    RelogioComPausa relogio;
    Relogio::Define(&relogio);
    // Declared outside the hook, so it keeps the lock after the pause ends and the server cannot
    // get it back.
    CQHArqMarca outro;
    relogio.aoDormir = [&](uint32_t ms) {
        if (ms == CServidor::kPausaRenovacaoMs)
            outro.CriaMarca(dados_, CServidor::MARCA_DADOS_VELMO);
    };
    CServidorTeste servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    const uint32_t inicio = relogio.Ticks();

    std::vector<uint8_t> resultados(60, 0xEE);
    EXPECT_EQ(servidor.GravaLista(60, resultados.data()), static_cast<int32_t>(0x800407BDu));
    EXPECT_TRUE(outro.Possui());
    // Ten takes of fifty seconds each, after the pause.
    EXPECT_GE(relogio.Ticks() - inicio,
              CServidor::kPausaRenovacaoMs +
                  CServidor::kTentativasRenovacao * CQHArqMarca::kEsperaMaximaMs);
    // Elements 0 to 49 were written before the renewal at index 50 failed. They keep their 1 and
    // their records, while the last ten read 0 and have none.
    std::vector<uint8_t> esperado(60, 0);
    std::fill(esperado.begin(), esperado.begin() + 50, 1);
    EXPECT_EQ(resultados, esperado);
    EXPECT_EQ(Registros(Dados("QHCTRES.DAT")), 50u);
}

TEST_F(CServidorBase, RenewalTakesTheLockAgainWhereTheBaseIs) {
    CServidorTeste servidor;
    servidor.SetBaseLocal(true);
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    CQHArqBufferCtrlEstoque buffer;
    ASSERT_EQ(servidor.InicializaBuffer(&buffer), 0);
    // The buffer carries the choice of base, which is how a renewal given only buffers can find
    // the right folder again.
    EXPECT_TRUE(buffer.Replicado);
    CQHArqMarca marca;
    ASSERT_EQ(CServidorTeste::CriaMarca(&marca, buffer, true, CServidor::MARCA_CUPOM), 0);
    const std::string caminho = marca.GetCaminhoMarca();
    EXPECT_EQ(std::filesystem::path(caminho).parent_path(), instalacao_ + "/Replicado");

    CQHArqBuffer* const buffers[] = {&buffer};
    ASSERT_EQ(CServidor::RenovaMarca(CServidor::MARCA_CUPOM, &marca, buffers), 0);
    EXPECT_EQ(marca.GetCaminhoMarca(), caminho);
    EXPECT_TRUE(marca.Possui());

    // The company's folder stays free; the replicated base's lock is held.
    CQHArqMarca naEmpresa;
    // Locks with the same number in different folders do not block each other.
    EXPECT_EQ(naEmpresa.CriaMarca(dados_, CServidor::MARCA_CUPOM), 0);
    CQHArqMarca noReplicado;
    EXPECT_EQ(noReplicado.CriaMarca(instalacao_ + "/Replicado", CServidor::MARCA_CUPOM),
              CQHArqMarca::kFalhaMarca);
}

TEST_F(CServidorBase, RenewalWithoutABufferKeepsTheLock) {
    CQHArqMarca marca;
    ASSERT_EQ(marca.CriaMarca(dados_, 5), 0);
    // With no buffer there is nothing to tell which folder the lock belongs to, so the call must
    // refuse before letting the lock go.
    EXPECT_EQ(CServidor::RenovaMarca(5, &marca, {}), E_INVALIDARG);
    EXPECT_TRUE(marca.Possui());
}

TEST(CServidor, ResultListsAreZeroedArraysOrEmpty) {
#pragma pack(push, 1)
    // Packed to 17 bytes, 4 plus 13, with no padding, so the memcmp against a zero element
    // compares real fields only.
    struct Elemento {
        uint32_t Posicao;
        char Texto[13];
    };
    struct Lista {
        uint32_t Quantidade;
        Elemento* Lista;
    };
    // Has reserved fields between the count and the pointer, so the allocation cannot rely on the
    // pointer following the count directly.
    struct ListaChaves {
        uint32_t Quantidade;
        uint32_t Reservado4[3];
        uint64_t* Lista;
    };
#pragma pack(pop)
    // Starts with a meaningless count and pointer: the call must overwrite both without reading or
    // freeing what the pointer names.
    Lista lista{99, reinterpret_cast<Elemento*>(0x10)};
    EXPECT_EQ(CServidor::AlocaLista(&lista, 0), S_OK);
    EXPECT_EQ(lista.Quantidade, 0u);
    // Packed pointer fields are read into locals: gtest binds references.
    Elemento* vazia = lista.Lista;
    EXPECT_EQ(vazia, nullptr);

    EXPECT_EQ(CServidor::AlocaLista(&lista, 3), S_OK);
    ASSERT_EQ(lista.Quantidade, 3u);
    Elemento* alocada = lista.Lista;
    ASSERT_NE(alocada, nullptr);
    const Elemento zero{};
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&lista.Lista[i], &zero, sizeof zero), 0);
    // The array now belongs to the caller, who has to free it with delete[].
    delete[] lista.Lista;

    ListaChaves chaves{};
    EXPECT_EQ(CServidor::AlocaLista(&chaves, 2), S_OK);
    EXPECT_EQ(chaves.Quantidade, 2u);
    EXPECT_EQ(chaves.Lista[0] + chaves.Lista[1], 0u);
    delete[] chaves.Lista;
}
