/*
 * Runs the exchange against real files in a temporary folder, with time under the test's control.
 * SetUp points the registry and both exchange folders there and installs relogio_ as the process
 * clock, which TearDown takes out again. Once InstalaGerenciador is called, each pause of the code
 * under test runs Atende, which consumes the request file and writes the status and, one pause
 * later, the response, so a whole exchange plays out inside the waiting call itself. A test fills
 * respostas beforehand and reads comandos afterwards.
 */
#pragma once
// Shared fixture of the exchange's tests: a private installation with its
// settings (request and response folders), a fake clock whose pauses can
// play the card manager's part, and file helpers. Not a test itself.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/tef/QHGeradorTEF.h"

// Every protected operation reachable from the tests.
class GeradorTEFTeste : public CQHGeradorTEF {
public:
    using CQHGeradorTEF::AguardaStatus;
    using CQHGeradorTEF::ArquivoSolicitacao;
    using CQHGeradorTEF::EfetuaBackupArquivoResposta;
    using CQHGeradorTEF::FinalizarArquivoSolicitacao;
    using CQHGeradorTEF::GerarNumeroIdentificacao;
    using CQHGeradorTEF::GetDiretorioBackup;
    using CQHGeradorTEF::GetDiretorioResposta;
    using CQHGeradorTEF::GetDiretorioSolicitacao;
    using CQHGeradorTEF::GetFlagModuloTef;
    using CQHGeradorTEF::GetIdentificacaoFromArquivoResposta;
    using CQHGeradorTEF::GetMensagemTransacao;
    using CQHGeradorTEF::GetNomeArquivoFromIdentificacao;
    using CQHGeradorTEF::GetNumeroIdentificacao;
    using CQHGeradorTEF::GetTamanhoCampos;
    using CQHGeradorTEF::IniciarArquivoSolicitacao;
    using CQHGeradorTEF::InterpretarLinha;
    using CQHGeradorTEF::LerArquivo;
    using CQHGeradorTEF::LerArquivoResposta;
    using CQHGeradorTEF::LerArquivoStatus;
    using CQHGeradorTEF::Linhas;
    using CQHGeradorTEF::MontarArquivoADM;
    using CQHGeradorTEF::MontarArquivoATV;
    using CQHGeradorTEF::MontarArquivoCHQ;
    using CQHGeradorTEF::MontarArquivoCNC;
    using CQHGeradorTEF::MontarArquivoCNF;
    using CQHGeradorTEF::MontarArquivoCRT;
    using CQHGeradorTEF::MontarArquivoNCN;
    using CQHGeradorTEF::MontarComando;
    using CQHGeradorTEF::RemoveArquivoBackup;
    using CQHGeradorTEF::SetFlagModuloTef;
    using CQHGeradorTEF::SetNumeroIdentificacao;
    using CQHGeradorTEF::ValidarArquivoStatus;
    using CQHGeradorTEF::ValidarNumeroIdentificacao;
};

// A fake clock whose every pause first runs a hook: the tests' stand-in for
// a manager that answers while the till waits.
class RelogioComGerenciador : public RelogioFalso {
public:
    void Dorme(uint32_t ms) override {
        // The base clock handles the pause before the hook runs, so files the hook leaves are
        // already in place when the waiting code resumes and looks again.
        RelogioFalso::Dorme(ms);
        // Calling an empty std::function throws, and a test without a scripted manager leaves this
        // one empty.
        if (aoDormir) aoDormir();
    }
    std::function<void()> aoDormir;
};

class TrocaTEFTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the Registro writes below, which are meant for the test's private
        // registry file.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("inst");
        ::mkdir(instalacao_.c_str(), 0700);
        // The trailing slash matters: the backup folder is made by appending "BkpTEF" straight to
        // the installation folder.
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                             instalacao_ + "/");
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        requisicao_ = instalacao_ + "/PAYGO/Req";
        resposta_ = instalacao_ + "/PAYGO/Resp";
        ::mkdir((instalacao_ + "/PAYGO").c_str(), 0700);
        ::mkdir(requisicao_.c_str(), 0700);
        ::mkdir(resposta_.c_str(), 0700);
        // The two folders are stored through the product's own settings class, the same one
        // GetDiretorioSolicitacao and GetDiretorioResposta read them from.
        CQHAcessoRegistry registro;
        registro.SetDiretorioTEFPayGoRequisicao(requisicao_);
        registro.SetDiretorioTEFPayGoResposta(resposta_);
        Relogio::Define(&relogio_);
    }
    void TearDown() override {
        // The process-wide clock points at a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    std::string Requisicao(const std::string& nome = "intpos.001") const {
        return requisicao_ + "/" + nome;
    }
    std::string Resposta(const std::string& nome = "intpos.001") const {
        return resposta_ + "/" + nome;
    }
    // The status shares the response folder and differs from the response only in its extension.
    std::string Status() const { return Resposta("intpos.sts"); }
    std::string Backup(const std::string& nome) const { return instalacao_ + "/BkpTEF/" + nome; }

    static std::string Le(const std::string& caminho) {
        // Binary mode keeps CR LF as written, so tests can compare exact bytes; a file that can't
        // be opened reads as an empty string.
        std::ifstream f(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Grava(const std::string& caminho, const std::string& conteudo, mode_t modo = 0600) {
        // The temporary stream is destroyed at the end of this statement, so the content is
        // flushed and the file closed before the mode changes. Setting the mode with chmod makes
        // it exact whatever the umask.
        std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
        ::chmod(caminho.c_str(), modo);
    }
    static bool Existe(const std::string& caminho) {
        struct stat st {};
        // lstat does not follow links, so a symbolic link counts as existing even when its target
        // is gone.
        return ::lstat(caminho.c_str(), &st) == 0;
    }
    static mode_t Modo(const std::string& caminho) {
        // Zeroed first, so a missing file gives mode 0 rather than leftover stack bytes.
        struct stat st {};
        ::lstat(caminho.c_str(), &st);
        return st.st_mode & 0777;
    }
    // Lines joined with CR LF, each ended by one.
    static std::string Arquivo(const std::vector<std::string>& linhas) {
        std::string r;
        for (const std::string& l : linhas) r += l + "\r\n";
        return r;
    }
    static std::string Id(int64_t numero) {
        char buffer[32];
        // Ten digits padded with zeros, the width ValidarArquivoStatus compares with: 123 becomes
        // "0000000123". The buffer holds the longest 64-bit number with its sign.
        std::snprintf(buffer, sizeof buffer, "%010lld", static_cast<long long>(numero));
        return buffer;
    }
    // A status acknowledging the command of the exchange numbered `numero`.
    static std::string TextoStatus(const std::string& comando, int64_t numero) {
        return Arquivo({"000-000 = " + comando, "001-000 = " + Id(numero), "999-999 = 0"});
    }

    // A scripted manager, run at every pause of the clock: it writes the
    // response queued at the previous pause, then takes a new request,
    // acknowledges it and queues its response (the command's lines in
    // `respostas`, between its 000/001 lines and the closing line; none for
    // a command without an entry).
    void InstalaGerenciador() {
        relogio_.aoDormir = [this] { Atende(); };
    }
    void Atende() {
        // Sending the queued response before looking for a request gives the one-pause delay: the
        // pause that takes a CRT writes only its status, and the next one writes the response.
        if (!pendente_.empty()) {
            Grava(Resposta(), pendente_);
            pendente_.clear();
        }
        if (!Existe(Requisicao())) return;
        // Read first, then removed, as a manager taking the request would do. The request appears
        // by a rename of a finished file, so it is whole here.
        const std::string pedido = Le(Requisicao());
        ::unlink(Requisicao().c_str());
        std::string comando, id;
        // Each prefix sought below is 10 characters long, so the loop stops once fewer remain. For
        // "000-000 = CRT" the value starts at offset 10 and gives "CRT".
        for (size_t i = 0; i + 10 <= pedido.size();) {
            const size_t fim = pedido.find("\r\n", i);
            // Without a final CR LF, fim is npos and the huge length is cut to the end of the
            // text; the break below then ends the loop.
            const std::string linha = pedido.substr(i, fim - i);
            if (linha.rfind("000-000 = ", 0) == 0) comando = linha.substr(10);
            if (linha.rfind("001-000 = ", 0) == 0) id = linha.substr(10);
            if (fim == std::string::npos) break;
            i = fim + 2;
        }
        comandos.push_back(comando);
        // The identification goes back as the text it came in, so the padding of the request is
        // preserved.
        Grava(Status(), Arquivo({"000-000 = " + comando, "001-000 = " + id, "999-999 = 0"}));
        auto r = respostas.find(comando);
        // The command was still recorded and acknowledged, which is how a test plays a manager
        // that never responds.
        if (r == respostas.end()) return;
        std::vector<std::string> linhas = {"000-000 = " + comando, "001-000 = " + id};
        linhas.insert(linhas.end(), r->second.begin(), r->second.end());
        linhas.push_back("999-999 = 0");
        pendente_ = Arquivo(linhas);
    }
    // An approved card payment's lines.
    static std::vector<std::string> Aprovada(const std::string& valor = "1000") {
        return {"003-000 = " + valor,
                "009-000 = 0",
                "010-000 = REDE",
                "011-000 = 10",
                "012-000 = 123456",
                "013-000 = AUT1",
                "022-000 = 14122026",
                "023-000 = 101010",
                "027-000 = CTRL9",
                "028-001 = 1",
                "029-001 = VIA CLIENTE",
                "029-002 = VIA LOJA",
                "030-000 = TRANSACAO APROVADA"};
    }
    static std::vector<std::string> Negada() {
        // Field 009 holds 5 where Aprovada has 0, and the amount and receipt lines are absent.
        return {"009-000 = 5", "010-000 = REDE", "030-000 = TRANSACAO NEGADA"};
    }
    int QuantidadeBackups() const {
        std::vector<std::string> nomes;
        sistemaarquivos::ListaPasta(instalacao_ + "/BkpTEF", &nomes);
        int n = 0;
        // Counts only names with the lower-case prefix, so a leftover ".bkptef" temporary is not
        // taken for a backup.
        for (const auto& nome : nomes) n += nome.rfind("intpos.", 0) == 0;
        return n;
    }

    // Keyed by the command's text, such as "CRT"; an entry stays after use and answers every later
    // request of that command.
    std::map<std::string, std::vector<std::string>> respostas;
    // Commands in the order Atende took them, answered or not.
    std::vector<std::string> comandos;
    // Response text waiting for the next pause; empty means nothing is due.
    std::string pendente_;

    PastaTemporaria pasta_;
    std::string instalacao_, requisicao_, resposta_;
    RelogioComGerenciador relogio_;
};
