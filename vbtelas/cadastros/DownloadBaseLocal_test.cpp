/*
 * Tests the repeating download of the local base at two levels. The first test feeds
 * BaixaComRepeticao a list of statuses and answers and compares the message boxes shown. The other
 * two run BaixaBaseLocal with the fixture's controller, a fake server and real files, and make the
 * final copy fail by putting a directory in its way. In each, the presenter supplies the queued
 * answers and records the boxes, so the box numbers tell the path taken: 281 for a question, 283
 * for success.
 */
#include "vbtelas/cadastros/DownloadBaseLocal.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using atualizacao_base_local::BaixaBaseLocal;
using atualizacao_base_local::BaixaComRepeticao;
using Sinc = CQHControleSincronizacao;

// The numbers keep the order in which the boxes were shown, so a comparison checks the sequence
// and not just the count.
std::vector<int32_t> Numeros(const ApresentadorFalso& a) {
    std::vector<int32_t> n;
    for (const CaixaMensagem& c : a.caixas) n.push_back(c.numero);
    return n;
}

class DownloadBaseLocal : public SincronizacaoTeste {
protected:
    ApresentadorFalso apresentador_;
};

TEST_F(DownloadBaseLocal, RepeticaoPorResposta) {
    struct Caso {
        std::vector<long> resultados;  // one per download run
        std::deque<int> respostas;     // to the boxes, in order
        bool baixou;
        std::vector<int32_t> caixas;
    };
    const Caso casos[] = {
        {{0}, {}, true, {283}},
        {{1}, {}, true, {283}},  // a positive status is a success too
        {{-1, Sinc::kFalhaCopiaBaseLocal, 0}, {IDYES, IDYES, IDOK}, true, {281, 281, 283}},
        {{-1}, {IDNO}, false, {281}},
        {{-1}, {}, false, {281}},  // the default button is No
    };
    for (const Caso& caso : casos) {
        // The presenter is shared by the cases, so its boxes and answers are set anew for each
        // one.
        apresentador_.caixas.clear();
        apresentador_.respostas = caso.respostas;
        size_t corridas = 0;
        const bool baixou = BaixaComRepeticao(
            [&] { return caso.resultados.at(corridas++); }, nullptr);
        EXPECT_EQ(baixou, caso.baixou);
        EXPECT_EQ(corridas, caso.resultados.size());
        EXPECT_EQ(Numeros(apresentador_), caso.caixas);
    }
    // Looks at the box left by the last case, a 281, and guards the index before it is used.
    ASSERT_FALSE(apresentador_.caixas.empty());
    EXPECT_EQ(apresentador_.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

// The copy into the local base fails after every file came: the controller
// answers a negative code, which must ask 281 and never claim success.
TEST_F(DownloadBaseLocal, CopiaQueFalhaPergunta281EDepoisBaixa) {
    servidor_.nomes = {"QHUSUARI.ZVZ"};
    servidor_.arquivos["QHUSUARI.ZVZ"] = Compacta("usuarios novos");
    Grava(Replicado("QHUSUARI.DAT"), "usuarios velhos");
    // A directory with this name blocks the copy, which cannot write a file there. The download
    // itself succeeds, so only the last step fails.
    std::filesystem::create_directories(Replicado("QHUSUARI.DAT.sinc"));
    // Yes: the obstacle is gone before the second run.
    apresentador_.respostas = {IDYES};
    int corrida = 0;
    servidor_.aoBuscarArquivo = [&] {
        // The server offers one file, so the second fetch belongs to the second run. The directory
        // is empty and remove can take it away, just before that run makes its copy.
        if (++corrida == 2) std::filesystem::remove(Replicado("QHUSUARI.DAT.sinc"));
    };
    EXPECT_TRUE(BaixaBaseLocal(controle_, kSerie, 0x2, nullptr));
    EXPECT_EQ(Numeros(apresentador_), (std::vector<int32_t>{281, 283}));
    EXPECT_EQ(Le(Replicado("QHUSUARI.DAT")), "usuarios novos");
    EXPECT_EQ(servidor_.Chamadas("BuscaListaArquivos"),
              (std::vector<std::string>{std::string("BuscaListaArquivos ") + kSerie + " 2",
                                        std::string("BuscaListaArquivos ") + kSerie + " 2"}));
}

TEST_F(DownloadBaseLocal, CopiaQueFalhaERecusada) {
    servidor_.nomes = {"QHUSUARI.ZVZ"};
    servidor_.arquivos["QHUSUARI.ZVZ"] = Compacta("usuarios novos");
    Grava(Replicado("QHUSUARI.DAT"), "usuarios velhos");
    std::filesystem::create_directories(Replicado("QHUSUARI.DAT.sinc"));
    // No answer is queued, so the question gets its default, No, and the download is not repeated.
    // The old file must then still be whole.
    EXPECT_FALSE(BaixaBaseLocal(controle_, kSerie, 0x2, nullptr));
    EXPECT_EQ(Numeros(apresentador_), std::vector<int32_t>{281});
    EXPECT_EQ(Le(Replicado("QHUSUARI.DAT")), "usuarios velhos");
}

}  // namespace
