/*
 * Checks the life of the server objects held by a set: creation on first use, reuse, replacement
 * when the session changes, and what a failed start leaves behind. The tests work on real folders.
 * One company is registered with an empty data folder, so a start against it fails until CriaBase
 * writes the files there.
 */
#include "vbnucleo/local/QHServidoresLocais.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

namespace {

class CQHServidoresLocaisTest : public AcessoLocalTeste {
protected:
    // A company whose data folder exists but holds no base yet.
    static constexpr const char* kSemBase = "009";

    // The base SetUp must run first, since the folder and the company registration used here build
    // on it.
    void SetUp() override {
        AcessoLocalTeste::SetUp();
        semBase_ = pasta_.Arquivo("dados9");
        std::filesystem::create_directory(semBase_);
        RegistraEmpresa(kSemBase, semBase_);
    }
    // Writes the version file and a master file of 512 zero bytes, which is enough for a master
    // that failed on the empty folder to start.
    void CriaBase(const std::string& pasta) {
        GravaVersao(pasta + "/QHVERSAO.DAT");
        Grava(pasta + "/QHMESTRE.DAT", std::string(512, '\0'));
    }

    std::string semBase_;
};

TEST_F(CQHServidoresLocaisTest, ObjectIsMadeOnFirstUseWithTheSetsDataAndKept) {
    CQHServidoresLocais servidores;
    ASSERT_EQ(servidores.Inicializa(kEmpresa, kUsuario, 4), 0);
    CServidorMestre* mestre = servidores.GetServidorMestre();
    ASSERT_NE(mestre, nullptr);
    EXPECT_TRUE(mestre->EstaInicializado());
    EXPECT_TRUE(mestre->GetBaseLocal());
    EXPECT_EQ(mestre->GetEmpresa(), kEmpresa);
    EXPECT_EQ(mestre->GetUsuario(), kUsuario);
    EXPECT_EQ(mestre->GetNumeroSessao(), 4);
    EXPECT_EQ(servidores.GetServidorMestre(), mestre);

    // The same data again keeps the object; another session drops it.
    ASSERT_EQ(servidores.Inicializa(kEmpresa, kUsuario, 4), 0);
    EXPECT_EQ(servidores.GetServidorMestre(), mestre);
    EXPECT_EQ(mestre->GetNumeroSessao(), 4);
    ASSERT_EQ(servidores.Inicializa(kEmpresa, kUsuario, 5), 0);
    // The old pointer dangles from here on. A new object may even land at the same address, so the
    // session number is compared and not the pointers.
    CServidorMestre* novo = servidores.GetServidorMestre();
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->GetNumeroSessao(), 5);
}

TEST_F(CQHServidoresLocaisTest, LocalBaseFlagGoesToObjectsMadeAfterwards) {
    CQHServidoresLocais servidores;
    // The coupon object below is made with the flag false and so looks in the company's data
    // folder, which needs a base before that start.
    CriaBase(dados_);
    ASSERT_EQ(servidores.Inicializa(kEmpresa, kUsuario, 1), 0);
    EXPECT_TRUE(servidores.GetBaseLocal());
    CServidorMestre* mestre = servidores.GetServidorMestre();
    servidores.SetBaseLocal(false);
    // The master was made while the flag was true and is only looked up here, so it keeps its
    // value; the coupon object, made after the change, takes false.
    EXPECT_TRUE(servidores.GetServidorMestre()->GetBaseLocal());
    EXPECT_EQ(servidores.GetServidorMestre(), mestre);
    CServidorCupomFiscal* cupom = servidores.GetServidorCupomFiscal();
    ASSERT_NE(cupom, nullptr);
    EXPECT_FALSE(cupom->GetBaseLocal());
}

TEST_F(CQHServidoresLocaisTest, FailedStartLeavesStatusAndServerCodeOfEachObject) {
    struct Caso {
        const char* nome;
        std::function<void*(CQHServidoresLocais&)> obtem;
        uint32_t codigo;
    };
    // The codes are written out as numbers instead of using the class constants, so a changed
    // constant fails here.
    const Caso casos[] = {
        {"mestre", [](CQHServidoresLocais& s) -> void* { return s.GetServidorMestre(); }, 1151},
        {"velmo", [](CQHServidoresLocais& s) -> void* { return s.GetServidorVelmo(); }, 1152},
        {"cupom", [](CQHServidoresLocais& s) -> void* { return s.GetServidorCupomFiscal(); }, 1153},
        {"mapa", [](CQHServidoresLocais& s) -> void* { return s.GetServidorMapaResumo(); }, 1156},
        {"pvdav", [](CQHServidoresLocais& s) -> void* { return s.GetServidorPVDAV(); }, 1157},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh set for each case keeps the error of one object from being taken for that of the
        // next.
        CQHServidoresLocais servidores;
        servidores.SetBaseLocal(false);
        ASSERT_EQ(servidores.Inicializa(kSemBase, kUsuario, 1), 0);
        EXPECT_EQ(caso.obtem(servidores), nullptr);
        const CQHDadosErro& erro = servidores.GetUltimoErro();
        EXPECT_LT(erro.GetHr(), 0);
        EXPECT_EQ(erro.GetCodigoServidor(), caso.codigo);
        // Obtem fills in only the status and the server code, so kind and error number keep their
        // cleared values.
        EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);
        EXPECT_EQ(erro.GetCodigoErro(), 0u);
    }
}

// The stored object whose start failed is started again on the next request,
// instead of being handed out uninitialised for the life of the set.
TEST_F(CQHServidoresLocaisTest, FailedStartIsRetriedOnTheNextRequest) {
    CQHServidoresLocais servidores;
    servidores.SetBaseLocal(false);
    ASSERT_EQ(servidores.Inicializa(kSemBase, kUsuario, 1), 0);
    ASSERT_EQ(servidores.GetServidorMestre(), nullptr);
    // The base appears between the two requests, so the second one restarts the stored object and
    // succeeds. Obtem clears the error before each attempt, hence the status 0 below.
    CriaBase(semBase_);
    CServidorMestre* mestre = servidores.GetServidorMestre();
    ASSERT_NE(mestre, nullptr);
    EXPECT_TRUE(mestre->EstaInicializado());
    EXPECT_EQ(servidores.GetUltimoErro().GetHr(), 0);
}

TEST_F(CQHServidoresLocaisTest, MasterMadeWithoutStartIsStartedByTheGetter) {
    CQHServidoresLocais servidores;
    ASSERT_EQ(servidores.Inicializa(kEmpresa, kUsuario, 1), 0);
    CServidorMestre* semInicializa = servidores.GetServidorMestreSemInicializa();
    ASSERT_NE(semInicializa, nullptr);
    EXPECT_FALSE(semInicializa->EstaInicializado());
    EXPECT_EQ(servidores.GetServidorMestreSemInicializa(), semInicializa);
    // The getter starts the stored object in place, so the pointer borrowed earlier stays valid
    // and sees the change.
    EXPECT_EQ(servidores.GetServidorMestre(), semInicializa);
    EXPECT_TRUE(semInicializa->EstaInicializado());
    // Once started, the getter without start hands out the same object.
    EXPECT_EQ(servidores.GetServidorMestreSemInicializa(), semInicializa);
}

// The set itself is never initialised, so the master receives its data as constructed. That start
// reports no failure yet leaves the object not started: a pointer that is not null does not prove
// a started object.
TEST_F(CQHServidoresLocaisTest, EmptyCompanyGivesObjectsThatAreNotStarted) {
    CQHServidoresLocais servidores;
    CServidorMestre* mestre = servidores.GetServidorMestre();
    ASSERT_NE(mestre, nullptr);
    EXPECT_FALSE(mestre->EstaInicializado());
    _REG_QH_MESTREPS dados{};
    // The cast through int32_t makes the status negative (-2147219514). Cast straight to a 64-bit
    // long it would be 2147747782 and never match.
    EXPECT_EQ(mestre->LeMestre(&dados), static_cast<long>(static_cast<int32_t>(0x800407C6u)));
}

}  // namespace
