// Two tills, two processes, one DAV: the server program runs as its own
// process on loopback over the demo company's folder; each till logs in
// through the channel and takes the same DAV for billing at the same moment.
// The server's lock lets exactly one have it; the other hears it is taken,
// and gets it once the first gives it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"

namespace {

// What a till's step ended in.
enum Resultado : int { Levou = 0, JaReservado = 1, Devolveu = 2, SemLogin = 3, Outro = 4 };

class ProgramaServidorReservaPVDAV : public ProgramaServidorDemoTeste {
protected:
    // The DAV's situation as stored on the company folder.
    static uint8_t Situacao(uint64_t chave) {
        CServidorPVDAV servidor;
        servidor.SetBaseLocal(false);
        EXPECT_EQ(servidor.Inicializa(CPreparaDemo::kEmpresa, 1, 2), 0);
        _REG_QH_PVDAVPS ps{};
        EXPECT_GE(servidor.LePonteiros(1, &chave, &ps, 0), 0);
        const uint8_t situacao = ps.Situacao;
        CQHDadosPVDAV::LiberaCopia(ps);
        return situacao;
    }

    // The take for billing through the till's facade: what it ended in.
    static Resultado Reserva(CQHAcesso& fachada, uint64_t chave) {
        T_Lista<CQHDadosPVDAV> lista;
        const uint64_t chaves[] = {chave};
        const long status =
            fachada.LePonteirosPVDAV(1, chaves, &lista, CServidorPVDAV::kLeFaturamento);
        if (status >= 0 && lista.GetQuantidade() == 1 &&
            lista.GetRef(0).GetChaveCompostaPVDAV() == chave) {
            return Levou;
        }
        if (status < 0 && fachada.GetUltimoErro()->GetHr() == QH_E_REGISTRO_INVALIDO) {
            return JaReservado;
        }
        return Outro;
    }

    // Why a call of the facade failed: its status and the server's answer.
    static std::string Porque(long status, CQHAcesso& fachada) {
        const CQHDadosErro& erro = *fachada.GetUltimoErro();
        std::ostringstream texto;
        texto << "status 0x" << std::hex << static_cast<uint32_t>(status) << ", error 0x"
              << static_cast<uint32_t>(erro.GetHr()) << std::dec << " message "
              << erro.GetCodigoErro() << " server " << erro.GetCodigoServidor() << " \""
              << erro.GetMensagemErro() << '"';
        return texto.str();
    }

    // A till in a process of its own: logs in and says it is ready; at the
    // go takes the DAV and writes what that ended in to `arquivo` (and, when
    // its login was refused, why) before saying so; at the next go gives its
    // reservation back when it had one (as a till that refuses the document),
    // else tries again. The exit code is the second step's result.
    static std::unique_ptr<Filho> Caixa(const std::string& apelido, const std::string& senha,
                                        uint64_t chave, const std::string& arquivo) {
        return std::make_unique<Filho>([=](Filho& eu) {
            CInstalaRemoto remoto;
            CFachadaTeste fachada;
            const long login = Entra(fachada, apelido, senha, CPreparaDemo::kEmpresa);
            const std::string porque = login < 0 ? Porque(login, fachada) : std::string();
            eu.Sinaliza();
            if (!eu.Aguarda()) return static_cast<int>(Outro);
            const Resultado primeira = login < 0 ? SemLogin : Reserva(fachada, chave);
            std::ofstream(arquivo) << static_cast<int>(primeira) << ' ' << porque << '\n';
            eu.Sinaliza();
            if (!eu.Aguarda() || primeira == SemLogin) return static_cast<int>(Outro);
            if (primeira != Levou) return static_cast<int>(Reserva(fachada, chave));
            return static_cast<int>(
                fachada.AlteraSituacaoPVDAV(chave, CQHDadosPVDAV::kSituacaoCupomFiscal, 0) < 0
                    ? Outro
                    : Devolveu);
        });
    }
    // What the till wrote: its first result, and the rest of its line (why
    // its login was refused); -1 when it wrote nothing.
    static int LeResultado(const std::string& arquivo, std::string* porque) {
        int r = -1;
        std::ifstream entrada(arquivo);
        entrada >> r;
        std::getline(entrada >> std::ws, *porque);
        return r;
    }
};

TEST_F(ProgramaServidorReservaPVDAV, DoisCaixasReservamOMesmoDAVEUmSoLeva) {
    const uint64_t chave = GravaDocumentoPendente(CQHDadosPVDAV::kTipoDAV);
    ASSERT_NE(chave, 0u);
    ASSERT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
    ASSERT_TRUE(IniciaServidor());

    const std::string arquivos[] = {pasta_.Arquivo("caixa1"), pasta_.Arquivo("caixa2")};
    std::unique_ptr<Filho> caixas[] = {Caixa("SUPERVISOR", "SUP123", chave, arquivos[0]),
                                       Caixa("CAIXA", "CX456", chave, arquivos[1])};
    // Both log in before either tries, so the two takes meet at the server.
    // Every signal is sent whatever an expectation found: no till is left
    // waiting.
    for (auto& caixa : caixas) EXPECT_TRUE(caixa->Aguarda());
    for (auto& caixa : caixas) caixa->Sinaliza();
    bool escreveram[2] = {};
    for (int i = 0; i < 2; ++i) escreveram[i] = caixas[i]->Aguarda();
    const char* const apelidos[] = {"SUPERVISOR", "CAIXA"};
    int resultados[2];
    for (int i = 0; i < 2; ++i) {
        std::string porque;
        resultados[i] = LeResultado(arquivos[i], &porque);
        // Why a till failed comes first: a refused login, or a till that
        // ended before it wrote.
        if (!escreveram[i]) {
            ADD_FAILURE() << "till " << apelidos[i] << " ended before its result ("
                          << (caixas[i]->Termina(), caixas[i]->Fim()) << ")";
        } else if (resultados[i] == SemLogin) {
            ADD_FAILURE() << "till " << apelidos[i] << ": login refused: " << porque;
        }
    }
    if (!escreveram[0] || !escreveram[1]) {
        // The one still there has its last go, so that it ends.
        for (int i = 0; i < 2; ++i)
            if (escreveram[i]) caixas[i]->Sinaliza();
        return;
    }
    std::vector<int> ordenados(std::begin(resultados), std::end(resultados));
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(ordenados, (std::vector<int>{Levou, JaReservado}));
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);

    // The one that took it gives it back; then the other takes it.
    const int vencedor = resultados[0] == Levou ? 0 : 1;
    caixas[vencedor]->Sinaliza();
    EXPECT_EQ(caixas[vencedor]->Termina(), Devolveu);
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
    caixas[1 - vencedor]->Sinaliza();
    EXPECT_EQ(caixas[1 - vencedor]->Termina(), Levou);
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);
}

}  // namespace
