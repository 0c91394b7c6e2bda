#include "vbnucleo/canal/ServidorCanal.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <grpcpp/grpcpp.h>
#include <openssl/rand.h>

#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/base/PrazoChamada.h"
#include "vbnucleo/canal/BloqueioLogin.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/CompactacaoCanal.h"
#include "vbnucleo/canal/DespachoCanal.h"
#include "vbnucleo/canal/DireitosCanal.h"
#include "vbnucleo/canal/LimitesCanal.h"
#include "vbnucleo/canal/LinhasSenha.h"
#include "vbnucleo/canal/ParametrosCanal.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/QHAcessoSessao.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/TemporariosSessoes.h"
#include "vbnucleo/canal/TentativasLogin.h"
#include "vbnucleo/canal/TextosCanal.h"
#include "vbnucleo/canal/TravaComPrazo.h"
#include "vbnucleo/canal/canal.grpc.pb.h"

namespace {

struct Sessao {
    std::string empresa;
    uint32_t usuario = 0;
    int32_t numero = 0;
    bool supervisor = false;
    bool porCredencial = false;  // opened by a till credential, not a password
    std::string vinculo;         // of that credential: the session lives while it does
    // The printer serial of the till whose credential opened the session or
    // that it obtained (with that credential's binding in vinculo), under
    // the sessions' lock.
    std::string caixa;
    uint32_t ultimoUso = 0;
    std::unique_ptr<CQHAcessoSessao> backEnd;
};

std::string TokenNovo() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token.push_back(kHex[b >> 4]);
        token.push_back(kHex[b & 15]);
    }
    return token;
}

// Counts the users a search answers.
class CBuscaContada final : public CQHAcessoEncaminhado {
public:
    using CQHAcessoEncaminhado::CQHAcessoEncaminhado;
    int BuscaUsuarios(const _REG_QH_FILTRO_USUARIOPS& filtro, T_Lista<CQHDadosUsuario>* lista,
                      CQHDadosErro* erro) override {
        const int feito = CQHAcessoEncaminhado::BuscaUsuarios(filtro, lista, erro);
        achados = feito != 0 && lista != nullptr ? lista->GetQuantidade() : 0;
        return feito;
    }
    int achados = 0;
};

grpc::Status ApelidoRecusado() {
    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                        "a nickname holds 1 to 17 characters, none a control character");
}

}  // namespace

struct CServidorCanal::Implementacao final : public vbcanal::Canal::Service {
    ConfiguracaoCanal configuracao;
    std::string certificado;
    std::string chave;
    FabricaBackEnd fabrica;
    std::set<EServidorAcesso> ausentes;
    std::shared_ptr<ICredenciaisCanal> credenciais;

    std::unique_ptr<grpc::Server> servidor;
    int porta = 0;

    mutable std::mutex travaSessoes;
    std::map<std::string, std::shared_ptr<Sessao>> sessoes;
    int32_t ultimaSessao = 0;
    std::unique_ptr<CBloqueioLogin> tentativas;
    // Which session had each temporary file made.
    CTemporariosSessoes temporarios;

    // Back ends of sessions run one call at a time. Logins and password
    // checks run on back ends of their own, outside it, a few at a time so
    // that a flood of them leaves the processors to the other calls, and on
    // threads of their own, one a place, never on the serving threads.
    CTravaComPrazo travaBackEnds;
    std::unique_ptr<CTravaComPrazo> travaSenhas;
    std::unique_ptr<CLinhasSenha> linhasSenha;
    std::unique_ptr<CQHAcessoBase> anonimo;

    uint32_t Agora() const { return Relogio::Atual().Ticks(); }

    static grpc::Status Responde(vbcanal::Quadro* resposta, int numero, const CQHDadosErro& erro,
                                 std::string dados = std::string()) {
        CEscritorCanal w;
        canal::CodificaErro(w, erro);
        resposta->set_numero(numero);
        resposta->set_erro(w.Saida());
        resposta->set_dados(std::move(dados));
        return grpc::Status::OK;
    }
    // For a client that takes it, a large answer without its zero runs. One
    // past the largest message stays whole, for gRPC to refuse as before.
    void Compacta(vbcanal::Quadro* resposta) const {
        const std::size_t tamanho = resposta->dados().size();
        if (tamanho < canal::kMinimoCompactar || tamanho > configuracao.tamanhoMaximo) return;
        std::string compactado = canal::Compacta(resposta->dados());
        if (compactado.size() >= resposta->dados().size()) return;
        resposta->set_dados(std::move(compactado));
        resposta->set_compacto(true);
    }
    static grpc::Status Recusa(vbcanal::Quadro* resposta, long status, EServidorAcesso servidor) {
        CQHDadosErro erro;
        CQHAcessoBase::Falha(&erro, status, servidor);
        return Responde(resposta, 0, erro);
    }

    // A password check the lock-out holds back: a slowed address is told how
    // long to wait, a locked one that it is locked.
    static grpc::Status RecusaTentativa(vbcanal::Quadro* resposta,
                                        const CBloqueioLogin::Recusa& recusa) {
        if (recusa.espera == 0)
            return Recusa(resposta, canal::kContaBloqueada, EServidorAcesso::Velmo);
        CQHDadosErro erro;
        CQHAcessoBase::Falha(&erro, canal::kAguardeTentativa, EServidorAcesso::Velmo);
        erro.SetMensagemErro("wait " + std::to_string((recusa.espera + 999) / 1000) + " s");
        return Responde(resposta, 0, erro);
    }

    std::shared_ptr<Sessao> SessaoDe(const grpc::ServerContext* contexto, bool* semToken) {
        *semToken = true;
        auto achado = contexto->client_metadata().find(canal::kMetadadoSessao);
        if (achado == contexto->client_metadata().end()) return nullptr;
        *semToken = false;
        const std::string token(achado->second.data(), achado->second.size());
        std::lock_guard<std::mutex> trava(travaSessoes);
        auto sessao = sessoes.find(token);
        if (sessao == sessoes.end()) return nullptr;
        const uint32_t limite = configuracao.sessaoMinutos * 60000u;
        if (Agora() - sessao->second->ultimoUso > limite) {
            sessoes.erase(sessao);
            return nullptr;
        }
        sessao->second->ultimoUso = Agora();
        return sessao->second;
    }

    grpc::Status Login(grpc::ServerContext* contexto, const vbcanal::Quadro* pedido,
                       vbcanal::Quadro* resposta) override {
        CLeitorCanal leitor(pedido->dados().data(), pedido->dados().size());
        std::string empresa, enviado, senha;
        if (!canal::DecodificaTexto(leitor, empresa, 64) ||
            !canal::DecodificaTexto(leitor, enviado, 18) ||
            !canal::DecodificaTexto(leitor, senha, 18) || leitor.GetRestante() != 0) {
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad login");
        }
        // The lock-out counts the very nickname the login looks up.
        const std::optional<std::string> apelido = CTentativasLogin::Normaliza(enviado);
        if (!apelido) {
            CQHSenhaUsuario::Apaga(senha.data(), senha.size());
            return ApelidoRecusado();
        }
        std::unique_lock<CTravaComPrazo> vaga;
        if (grpc::Status espera = Espera(*travaSenhas, contexto, &vaga); !espera.ok()) {
            CQHSenhaUsuario::Apaga(senha.data(), senha.size());
            return espera;
        }
        CBloqueioLogin::Recusa recusa;
        std::optional<CBloqueioLogin::CVez> vez =
            tentativas->Inicia(*apelido, CBloqueioLogin::Origem(contexto->peer()), &recusa);
        if (!vez) {
            CQHSenhaUsuario::Apaga(senha.data(), senha.size());
            return RecusaTentativa(resposta, recusa);
        }

        CQHDadosInicializa inicializa;
        inicializa.SetEmpresa(empresa);
        CQHDadosUsuario usuario;
        usuario.SetApelido(*apelido);
        usuario.SetSenha(senha);
        CQHSenhaUsuario::Apaga(senha.data(), senha.size());
        CQHDadosErro erro;
        int feito = 0;
        linhasSenha->Executa([&] {
            // A back end of this login alone, on server objects of the
            // company asked for: no other call waits for it.
            std::unique_ptr<CQHAcessoBase> backEnd = fabrica();
            if (backEnd && !empresa.empty()) backEnd->Inicializa(empresa, 0, 0);
            feito = backEnd ? backEnd->FazLogin(inicializa, &usuario, &erro) : 0;
        });
        usuario.LimparSenha();
        vaga.unlock();
        if (feito == 0 || erro.GetHr() < 0 || usuario.GetPonteiroUsuario() == 0) {
            // One answer for an unknown user and a wrong password.
            return Recusa(resposta, canal::kLoginRecusado, EServidorAcesso::Velmo);
        }
        vez->Aceita();
        return AbreSessao(empresa, usuario, false, erro, resposta);
    }

    // The user search with its password check, run as a login is: counted in
    // the lock-out under the nickname checked, on a back end of its own with
    // the session's data, outside the back ends' lock.
    grpc::Status BuscaComSenha(grpc::ServerContext* contexto, const Sessao& sessao,
                               const _REG_QH_FILTRO_USUARIOPS& filtro,
                               const vbcanal::Quadro* pedido, vbcanal::Quadro* resposta) {
        const std::optional<std::string> apelido =
            CTentativasLogin::Normaliza(leiaute::LeTexto(filtro.Apelido));
        if (!apelido) return ApelidoRecusado();
        std::unique_lock<CTravaComPrazo> vaga;
        if (grpc::Status espera = Espera(*travaSenhas, contexto, &vaga); !espera.ok())
            return espera;
        CBloqueioLogin::Recusa recusa;
        std::optional<CBloqueioLogin::CVez> vez =
            tentativas->Inicia(*apelido, CBloqueioLogin::Origem(contexto->peer()), &recusa);
        if (!vez) return RecusaTentativa(resposta, recusa);
        grpc::Status status;
        linhasSenha->Executa(
            [&] { status = ConfereBusca(*vez, sessao, pedido->dados(), resposta); });
        return status;
    }

    // The user search with its password check on a back end of its own,
    // the reserved check accepted when it finds the user.
    grpc::Status ConfereBusca(CBloqueioLogin::CVez& vez, const Sessao& sessao,
                              const std::string& dados, vbcanal::Quadro* resposta) {
        std::unique_ptr<CQHAcessoBase> proprio = fabrica();
        if (!proprio) return Recusa(resposta, canal::kFalha, EServidorAcesso::Velmo);
        const long status = proprio->Inicializa(sessao.empresa, sessao.usuario, sessao.numero);
        if (status < 0) return Recusa(resposta, status, EServidorAcesso::Velmo);
        CBuscaContada backEnd(*proprio);
        CQHAcessoEncaminhado::CChamadaAtual atual(proprio.get());
        std::string resultados;
        int feito = 0;
        CQHDadosErro erro;
        if (canal::Despacha(OperacaoAcesso_BuscaUsuarios, backEnd, dados, &resultados, &feito,
                            &erro) != canal::ResultadoDespacho::Feito) {
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad arguments");
        }
        if (feito != 0 && erro.GetHr() >= 0 && backEnd.achados > 0) vez.Aceita();
        return Responde(resposta, feito, erro, std::move(resultados));
    }

    // A new session of that user: its token and the user record answered.
    grpc::Status AbreSessao(const std::string& empresa, const CQHDadosUsuario& usuario,
                            bool porCredencial, const CQHDadosErro& erro, vbcanal::Quadro* resposta,
                            std::string vinculo = std::string(),
                            std::string caixa = std::string()) {
        auto sessao = std::make_shared<Sessao>();
        sessao->empresa = empresa;
        sessao->usuario = usuario.GetPonteiroUsuario();
        sessao->supervisor = usuario.GetUsuarioSupervisor() != 0;
        sessao->porCredencial = porCredencial;
        sessao->vinculo = std::move(vinculo);
        sessao->caixa = std::move(caixa);
        std::string token = TokenNovo();
        if (token.empty()) return Recusa(resposta, canal::kFalha, EServidorAcesso::Velmo);
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            sessao->numero = ++ultimaSessao;
        }
        {
            // Nobody else sees this back end before the session is listed.
            sessao->backEnd = std::make_unique<CQHAcessoSessao>(fabrica());
            // A till's own session or a supervisor's; a password login at a
            // till gets them with its credential (EmiteCredencial).
            if (porCredencial || sessao->supervisor) sessao->backEnd->PermiteSenhas();
            CQHAcessoEncaminhado::CChamadaAtual atual(sessao->backEnd.get());
            const long status =
                sessao->backEnd->Inicializa(sessao->empresa, sessao->usuario, sessao->numero);
            if (status < 0) return Recusa(resposta, status, EServidorAcesso::Velmo);
        }
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            sessao->ultimoUso = Agora();
            sessoes[token] = sessao;
        }
        CEscritorCanal dados;
        dados.Texto(token);
        canal::Codifica(dados, usuario);
        return Responde(resposta, 1, erro, std::move(dados.Saida()));
    }

    // Whether the company's printer records (the back end's company) hold
    // that serial.
    static bool ImpressoraDaEmpresa(CQHAcessoBase& backEnd, const std::string& serie) {
        CQHDadosEmissorECF emissor;
        CQHDadosErro erro;
        const int feito = backEnd.LeEmissorECFFromSerial(serie, &emissor, 1, &erro);
        return feito != 0 && erro.GetHr() >= 0 && emissor.GetPonteiroECF() != 0;
    }

    // Whether the user holds the till's right to issue coupons.
    static bool EmiteCupom(CQHAcessoBase& backEnd, uint32_t usuario) {
        CQHDadosUsuarioPermissao permissoes;
        CQHDadosErro erro;
        return backEnd.LePermissaoUsuario(usuario, &permissoes, &erro) != 0 && erro.GetHr() >= 0 &&
               permissoes.GetPermissao_EmitirCupomFiscal() != 0;
    }

    // A session of a password login asks for its till's credential: the
    // printer serial and the credential the till keeps, if any, which lets
    // it replace another user's live one (an operator change at that till).
    grpc::Status EmiteCredencial(const std::shared_ptr<Sessao>& sessao,
                                 const vbcanal::Quadro* pedido, vbcanal::Quadro* resposta) {
        if (!sessao) return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no session");
        CLeitorCanal leitor(pedido->dados().data(), pedido->dados().size());
        std::string serie, atual;
        if (!canal::DecodificaTexto(leitor, serie, 20) || serie.empty() ||
            !canal::DecodificaTexto(leitor, atual, 64) || leitor.GetRestante() != 0)
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad call");
        if (!credenciais) return Recusa(resposta, canal::kNaoImplementado, EServidorAcesso::Mestre);
        // A credential never begets another: only a password login issues one.
        if (sessao->porCredencial)
            return Recusa(resposta, canal::kAcessoNegado, EServidorAcesso::Mestre);
        // Only for a printer of the company's own: the store then holds one
        // line per printer, and the password hashes go to its tills only.
        {
            std::unique_ptr<CQHAcessoBase> backEnd = fabrica();
            if (!backEnd) return Recusa(resposta, canal::kFalha, EServidorAcesso::Mestre);
            CQHAcessoEncaminhado::CChamadaAtual atual(backEnd.get());
            if (backEnd->Inicializa(sessao->empresa, 0, 0) < 0 ||
                !ImpressoraDaEmpresa(*backEnd, serie))
                return Recusa(resposta, canal::kAcessoNegado, EServidorAcesso::Mestre);
            // A credential writes its printer's records: only a user who
            // runs a till, or a supervisor, obtains one.
            if (!sessao->supervisor && !EmiteCupom(*backEnd, sessao->usuario))
                return Recusa(resposta, canal::kAcessoNegado, EServidorAcesso::Mestre);
        }
        std::string credencial;
        const ICredenciaisCanal::Emissao emissao = credenciais->Emite(
            sessao->empresa, serie, sessao->usuario, atual, sessao->supervisor, &credencial);
        atual.assign(atual.size(), '\0');
        if (emissao == ICredenciaisCanal::Emissao::Recusada)
            return Recusa(resposta, canal::kAcessoNegado, EServidorAcesso::Mestre);
        if (emissao != ICredenciaisCanal::Emissao::Emitida || credencial.empty())
            return Recusa(resposta, canal::kFalha, EServidorAcesso::Mestre);
        AnotaCaixa(*sessao, serie, credencial);
        // A password login at a till: the till's offline login needs the
        // users' password hashes.
        sessao->backEnd->PermiteSenhas();
        CEscritorCanal dados;
        dados.Texto(credencial);
        credencial.assign(credencial.size(), '\0');
        return Responde(resposta, 1, CQHDadosErro(), std::move(dados.Saida()));
    }

    // A credential opens a session of the user it is bound to only; the user
    // number sent must be that user (the till's operator).
    grpc::Status TrocaCredencial(const vbcanal::Quadro* pedido, vbcanal::Quadro* resposta) {
        CLeitorCanal leitor(pedido->dados().data(), pedido->dados().size());
        std::string empresa, serie, credencial;
        uint32_t numeroUsuario = 0;
        if (!canal::DecodificaTexto(leitor, empresa, 64) ||
            !canal::DecodificaTexto(leitor, serie, 20) ||
            !canal::DecodificaTexto(leitor, credencial, 64) || !leitor.LeInteiro(numeroUsuario) ||
            leitor.GetRestante() != 0) {
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad call");
        }
        if (!credenciais) return Recusa(resposta, canal::kNaoImplementado, EServidorAcesso::Mestre);
        std::string vinculo;
        const bool valida =
            credenciais->Confere(credencial, empresa, serie, numeroUsuario, &vinculo);
        credencial.assign(credencial.size(), '\0');
        // One answer for an unknown, revoked or misbound credential and for
        // a user that cannot be read.
        if (!valida || numeroUsuario == 0)
            return Recusa(resposta, canal::kLoginRecusado, EServidorAcesso::Velmo);
        CQHDadosUsuario usuario;
        CQHDadosErro erro;
        int feito = 0;
        {
            // A back end of this exchange alone, as a login has. A printer
            // gone from the company's records opens no session of its own.
            std::unique_ptr<CQHAcessoBase> backEnd = fabrica();
            if (backEnd && backEnd->Inicializa(empresa, 0, 0) >= 0 &&
                ImpressoraDaEmpresa(*backEnd, serie))
                feito = backEnd->LeUsuario(numeroUsuario, &usuario, &erro);
        }
        if (empresa.empty() || feito == 0 || erro.GetHr() < 0 || usuario.GetApelido().empty()) {
            return Recusa(resposta, canal::kLoginRecusado, EServidorAcesso::Velmo);
        }
        usuario.SetPonteiroUsuario(numeroUsuario);
        usuario.LimparSenha();
        return AbreSessao(empresa, usuario, true, CQHDadosErro(), resposta, std::move(vinculo),
                          serie);
    }

    // A live session asks for a session of its own company and user for a
    // program it starts: never more than it has (same rights, same till
    // credential binding), and it lives on its own from then on.
    grpc::Status SessaoLancador(const std::shared_ptr<Sessao>& origem,
                                const vbcanal::Quadro* pedido, vbcanal::Quadro* resposta) {
        if (!origem) return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no session");
        if (!pedido->dados().empty())
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad call");
        auto sessao = std::make_shared<Sessao>();
        sessao->empresa = origem->empresa;
        sessao->usuario = origem->usuario;
        sessao->supervisor = origem->supervisor;
        sessao->porCredencial = origem->porCredencial;
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            sessao->vinculo = origem->vinculo;
            sessao->caixa = origem->caixa;
        }
        std::string token = TokenNovo();
        if (token.empty()) return Recusa(resposta, canal::kFalha, EServidorAcesso::Velmo);
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            sessao->numero = ++ultimaSessao;
        }
        sessao->backEnd = std::make_unique<CQHAcessoSessao>(fabrica());
        if (sessao->porCredencial || sessao->supervisor) sessao->backEnd->PermiteSenhas();
        {
            CQHAcessoEncaminhado::CChamadaAtual atual(sessao->backEnd.get());
            const long status =
                sessao->backEnd->Inicializa(sessao->empresa, sessao->usuario, sessao->numero);
            if (status < 0) return Recusa(resposta, status, EServidorAcesso::Velmo);
        }
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            sessao->ultimoUso = Agora();
            sessoes[token] = sessao;
        }
        CEscritorCanal dados;
        dados.Texto(token);
        dados.Inteiro(static_cast<uint32_t>(sessao->numero));
        token.assign(token.size(), '\0');
        return Responde(resposta, 1, CQHDadosErro(), std::move(dados.Saida()));
    }

    // The session of a call, as SessaoDe finds it, ended when it was opened
    // by a credential that is no longer live (revoked by another process or
    // replaced at an operator change).
    std::shared_ptr<Sessao> SessaoViva(const grpc::ServerContext* contexto, bool* semToken) {
        std::shared_ptr<Sessao> sessao = SessaoDe(contexto, semToken);
        if (!sessao || !sessao->porCredencial) return sessao;
        if (credenciais && credenciais->Viva(sessao->vinculo)) return sessao;
        std::lock_guard<std::mutex> trava(travaSessoes);
        for (auto i = sessoes.begin(); i != sessoes.end(); ++i) {
            if (i->second == sessao) {
                sessoes.erase(i);
                break;
            }
        }
        return nullptr;
    }

    // The till a session serves from now on: the serial of the credential it
    // obtained, while that credential lives.
    void AnotaCaixa(Sessao& sessao, const std::string& serie, const std::string& credencial) {
        std::string vinculo;
        if (!credenciais->Confere(credencial, sessao.empresa, serie, sessao.usuario, &vinculo))
            return;
        std::lock_guard<std::mutex> trava(travaSessoes);
        sessao.caixa = serie;
        sessao.vinculo = std::move(vinculo);
    }

    // The serial of the till whose live credential the session holds, or
    // empty.
    std::string CaixaViva(const Sessao& sessao) {
        std::string caixa, vinculo;
        {
            std::lock_guard<std::mutex> trava(travaSessoes);
            caixa = sessao.caixa;
            vinculo = sessao.vinculo;
        }
        if (caixa.empty() || !credenciais || !credenciais->Viva(vinculo)) return std::string();
        return caixa;
    }

    // The session's right for the call, as the operation table declares it.
    // Under the back ends' lock, unless the right reads nothing.
    bool PermiteChamada(Sessao& sessao, EOperacaoAcesso operacao, const std::string& dados) {
        const canal::direitos::Direito& direito = canal::direitos::DireitoDe(operacao);
        canal::direitos::Contexto contexto(operacao, dados, *sessao.backEnd);
        contexto.empresa = sessao.empresa;
        contexto.usuario = sessao.usuario;
        contexto.sessao = sessao.numero;
        contexto.supervisor = sessao.supervisor;
        contexto.temporarios = &temporarios;
        using canal::direitos::Tipo;
        if (direito.Tem(Tipo::Caixa) || direito.Tem(Tipo::CaixaCom))
            contexto.caixa = CaixaViva(sessao);
        return canal::direitos::Permite(contexto);
    }

    // After a call that succeeded: a temporary file it had made is the
    // session's; a removed one leaves the record.
    void AnotaTemporarios(const Sessao& sessao, EOperacaoAcesso operacao,
                          const std::string& dados, const std::string& resultados) {
        std::string nome;
        if (canal::TemporarioFeito(operacao, dados, resultados, &nome)) {
            temporarios.Registra(sessao.empresa, nome, sessao.numero);
            return;
        }
        TipoArquivoServidor tipo{};
        if (operacao == OperacaoAcesso_RemoveArquivoServidor &&
            canal::ArquivoDaTransferencia(dados, &tipo, &nome) && tipo == TipoArquivoTemporario)
            temporarios.Remove(sessao.empresa, nome);
    }

    // How long one call may run on the back ends; 0 takes the default.
    uint32_t OrcamentoMs() const {
        return configuracao.prazoTravaMs != 0 ? configuracao.prazoTravaMs
                                              : ConfiguracaoCanal().prazoTravaMs;
    }

    // That many milliseconds from now, or the client's deadline when sooner.
    static std::chrono::steady_clock::time_point Limite(uint32_t ms,
                                                        const grpc::ServerContext* contexto) {
        using namespace std::chrono;
        auto limite = steady_clock::now() + milliseconds(ms);
        const system_clock::time_point doCliente = contexto->deadline();
        if (doCliente != system_clock::time_point::max()) {
            limite = std::min(limite, steady_clock::now() + duration_cast<steady_clock::duration>(
                                                                doCliente - system_clock::now()));
        }
        return limite;
    }

    // Takes a place of the lock within the server's limit of a call and the
    // client's own deadline; gives up when either passes or the client goes.
    grpc::Status Espera(CTravaComPrazo& alvo, grpc::ServerContext* contexto,
                        std::unique_lock<CTravaComPrazo>* trava) {
        const auto limite = Limite(configuracao.prazoServidorMs, contexto);
        switch (alvo.Trava(limite, [contexto] { return contexto->IsCancelled(); })) {
            case CTravaComPrazo::Espera::Obtida:
                *trava = std::unique_lock<CTravaComPrazo>(alvo, std::adopt_lock);
                return grpc::Status::OK;
            case CTravaComPrazo::Espera::Cancelada:
                return grpc::Status(grpc::StatusCode::CANCELLED, "the client has gone");
            case CTravaComPrazo::Espera::PrazoEsgotado:
                break;
        }
        return grpc::Status(grpc::StatusCode::DEADLINE_EXCEEDED, "the server is busy");
    }

    grpc::Status Chama(grpc::ServerContext* contexto, const vbcanal::Quadro* pedido,
                       vbcanal::Quadro* resposta) override {
        const int32_t numero = pedido->numero();
        bool semToken = true;
        std::shared_ptr<Sessao> sessao = SessaoViva(contexto, &semToken);

        if (numero == canal::kEmiteCredencial) return EmiteCredencial(sessao, pedido, resposta);
        if (numero == canal::kTrocaCredencial) return TrocaCredencial(pedido, resposta);
        if (numero == canal::kSessaoLancador) return SessaoLancador(sessao, pedido, resposta);
        if (numero == canal::kInicializaServidor) {
            if (!sessao) return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no session");
            CLeitorCanal leitor(pedido->dados().data(), pedido->dados().size());
            uint32_t codigo = 0;
            if (!leitor.LeInteiro(codigo) || leitor.GetRestante() != 0)
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad call");
            const auto servidor = static_cast<EServidorAcesso>(codigo);
            if (ausentes.count(servidor) != 0)
                return Recusa(resposta, canal::kNaoImplementado, servidor);
            return Responde(resposta, 1, CQHDadosErro());
        }
        if (numero < 0 || numero >= QuantidadeOperacoesAcesso ||
            numero == OperacaoAcesso_FazLogin) {
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "unknown operation");
        }
        const auto operacao = static_cast<EOperacaoAcesso>(numero);
        const EServidorAcesso servidor = kOperacoesAcesso[operacao].servidor;
        const canal::direitos::Direito& direito = canal::direitos::DireitoDe(operacao);
        if (!sessao && !(semToken && direito.Publico()))
            return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no session");
        // A malformed call is refused before its right is read: nothing of
        // it runs, and its records are never looked into half decoded.
        if (canal::EhTransmitida(operacao) && !canal::BemFormada(operacao, pedido->dados()))
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad arguments");
        // Nor does one whose dates, keys or counts are out of their bounds:
        // a search past the shop's days, a record of no day of it.
        if (canal::EhTransmitida(operacao) && !canal::ValoresAceitos(operacao, pedido->dados()))
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                "a date, key or count is out of its range");

        if (sessao && operacao == OperacaoAcesso_BuscaUsuarios) {
            _REG_QH_FILTRO_USUARIOPS filtro{};
            CLeitorCanal leitor(pedido->dados().data(), pedido->dados().size());
            const bool comSenha = canal::Decodifica(leitor, filtro) && filtro.VerificaSenha != 0;
            CQHSenhaUsuario::Apaga(&filtro.Senha, sizeof filtro.Senha);
            if (comSenha) {
                // The password check waits for no other call: its right is
                // checked on its own when it reads nothing.
                bool permitido = false;
                if (direito.SemLeitura()) {
                    permitido = PermiteChamada(*sessao, operacao, pedido->dados());
                } else {
                    std::unique_lock<CTravaComPrazo> trava;
                    if (grpc::Status espera = Espera(travaBackEnds, contexto, &trava);
                        !espera.ok())
                        return espera;
                    permitido = PermiteChamada(*sessao, operacao, pedido->dados());
                }
                if (!permitido) return Recusa(resposta, canal::kAcessoNegado, servidor);
                return BuscaComSenha(contexto, *sessao, filtro, pedido, resposta);
            }
        }

        // A coupon's customer texts are stored only without control bytes:
        // they reach the fiscal files and the printer's lines.
        if (!canal::TextosGravaveis(operacao, pedido->dados()))
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a text holds a control byte");

        std::string resultados;
        int feito = 0;
        CQHDadosErro erro;
        canal::ResultadoDespacho resultado;
        bool cortada = false;
        {
            std::unique_lock<CTravaComPrazo> trava;
            {
                // Batches of coupons end sooner while this call waits.
                CQHAcessoSessao::CEsperaChamada naFila(operacao);
                if (grpc::Status espera = Espera(travaBackEnds, contexto, &trava); !espera.ok())
                    return espera;
            }
            // Every operation's right, before anything of it runs.
            if (sessao && !PermiteChamada(*sessao, operacao, pedido->dados()))
                return Recusa(resposta, canal::kAcessoNegado, servidor);
            if (ausentes.count(servidor) != 0 || servidor == EServidorAcesso::Gerador)
                return Recusa(resposta, canal::kNaoImplementado, servidor);
            CQHAcessoBase* backEnd = nullptr;
            if (sessao) {
                backEnd = sessao->backEnd.get();
            } else {
                if (!anonimo) anonimo = std::make_unique<CQHAcessoSessao>(fabrica());
                backEnd = anonimo.get();
            }
            CQHAcessoEncaminhado::CChamadaAtual atual(backEnd);
            // The back end's long steps give up past the call's budget (the
            // lock is everyone's) or the client's deadline, or at a stop.
            prazo_chamada::CEscopo prazo(Limite(OrcamentoMs(), contexto));
            // The results are the call's own once the back end has answered:
            // other calls need not wait for their encoding (a batch of
            // coupons, a long list).
            resultado = canal::Despacha(operacao, *backEnd, pedido->dados(), &resultados, &feito,
                                        &erro, [&trava] { trava.unlock(); });
            cortada = prazo.Cortado();
        }
        if (cortada) {
            return grpc::Status(grpc::StatusCode::DEADLINE_EXCEEDED,
                                "the call ran past the server's limit of " +
                                    std::to_string(OrcamentoMs()) +
                                    " ms and was ended; ask for less at a time");
        }
        if (sessao && resultado == canal::ResultadoDespacho::Feito && feito != 0 &&
            erro.GetHr() >= 0)
            AnotaTemporarios(*sessao, operacao, pedido->dados(), resultados);
        switch (resultado) {
            case canal::ResultadoDespacho::DadosInvalidos:
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "bad arguments");
            case canal::ResultadoDespacho::NaoTransmitida:
                return Recusa(resposta, canal::kNaoImplementado, servidor);
            case canal::ResultadoDespacho::Feito:
                break;
        }
        const grpc::Status status = Responde(resposta, feito, erro, std::move(resultados));
        if (pedido->compacto()) Compacta(resposta);
        return status;
    }
};

void CServidorCanal::DefineCredenciais(std::shared_ptr<ICredenciaisCanal> credenciais) {
    m_impl->credenciais = std::move(credenciais);
}

CServidorCanal::CServidorCanal(const ConfiguracaoCanal& configuracao, std::string certificadoPem,
                               std::string chavePem, FabricaBackEnd fabrica)
    : m_impl(std::make_unique<Implementacao>()) {
    m_impl->configuracao = configuracao;
    m_impl->certificado = std::move(certificadoPem);
    m_impl->chave = std::move(chavePem);
    m_impl->fabrica = std::move(fabrica);
    const int vagasSenhas = static_cast<int>(
        std::clamp<uint32_t>(configuracao.checagensSimultaneas, 1, CTravaComPrazo::kMaximoVagas));
    m_impl->travaSenhas = std::make_unique<CTravaComPrazo>(vagasSenhas);
    m_impl->linhasSenha = std::make_unique<CLinhasSenha>(vagasSenhas);
    CBloqueioLogin::Limites limites;
    limites.porOrigem = configuracao.tentativasLogin;
    limites.porApelido = std::max(configuracao.tentativasLoginTotal, configuracao.tentativasLogin);
    limites.esperaMs = configuracao.esperaLoginSegundos * 1000u;
    limites.atrasoMs = configuracao.atrasoLoginMs;
    m_impl->tentativas = std::make_unique<CBloqueioLogin>(limites);
}

CServidorCanal::~CServidorCanal() { Encerra(); }

void CServidorCanal::DefineAusentes(std::set<EServidorAcesso> ausentes) {
    m_impl->ausentes = std::move(ausentes);
}

bool CServidorCanal::Inicia(std::string* motivo) {
    grpc::SslServerCredentialsOptions opcoes;
    opcoes.pem_key_cert_pairs.push_back({m_impl->chave, m_impl->certificado});
    grpc::ServerBuilder construtor;
    const std::string endereco =
        m_impl->configuracao.endereco + ":" + std::to_string(m_impl->configuracao.porta);
    construtor.AddListeningPort(endereco, grpc::SslServerCredentials(opcoes), &m_impl->porta);
    construtor.SetMaxReceiveMessageSize(static_cast<int>(m_impl->configuracao.tamanhoMaximo));
    construtor.SetMaxSendMessageSize(static_cast<int>(m_impl->configuracao.tamanhoMaximo));
    // No connection is held for ever: a handshake that stalls, a connection
    // without calls, a peer that stops answering, and at its age any
    // connection, with a call whose request never arrives, is closed.
    // A limit of 0 takes its default: read as 1 ms, it would cut every
    // connection at once.
    const ConfiguracaoCanal& c = m_impl->configuracao;
    const ConfiguracaoCanal padrao;
    auto ms = [&c, &padrao](uint32_t ConfiguracaoCanal::*campo) {
        const uint32_t valor = c.*campo != 0 ? c.*campo : padrao.*campo;
        return static_cast<int>(std::min<uint32_t>(valor, static_cast<uint32_t>(INT_MAX)));
    };
    using C = ConfiguracaoCanal;
    construtor.AddChannelArgument(GRPC_ARG_SERVER_HANDSHAKE_TIMEOUT_MS, ms(&C::prazoConexaoMs));
    construtor.AddChannelArgument(GRPC_ARG_MAX_CONNECTION_IDLE_MS, ms(&C::ociosidadeMs));
    construtor.AddChannelArgument(GRPC_ARG_MAX_CONNECTION_AGE_MS, ms(&C::idadeConexaoMs));
    construtor.AddChannelArgument(GRPC_ARG_MAX_CONNECTION_AGE_GRACE_MS, ms(&C::carenciaConexaoMs));
    construtor.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, ms(&C::keepAliveMs));
    construtor.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, ms(&C::keepAliveEsperaMs));
    // Keep-alive pings go on while a call waits for its request.
    construtor.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
    // A port another server listens on is refused, never shared: the
    // clients' connections would go to either of the two.
    construtor.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    construtor.RegisterService(m_impl.get());
    m_impl->servidor = construtor.BuildAndStart();
    if (!m_impl->servidor || m_impl->porta == 0) {
        m_impl->servidor.reset();
        if (motivo != nullptr) *motivo = "cannot listen on " + endereco;
        return false;
    }
    return true;
}

int CServidorCanal::Porta() const { return m_impl->porta; }

void CServidorCanal::Encerra() {
    if (m_impl && m_impl->servidor) {
        m_impl->servidor->Shutdown(std::chrono::system_clock::now() +
                                   std::chrono::milliseconds(kPrazoEncerramentoMs));
        m_impl->servidor->Wait();
        m_impl->servidor.reset();
    }
}

void CServidorCanal::Espera() {
    if (m_impl->servidor) m_impl->servidor->Wait();
}

int CServidorCanal::SessoesAbertas() const {
    std::lock_guard<std::mutex> trava(m_impl->travaSessoes);
    return static_cast<int>(m_impl->sessoes.size());
}

int CServidorCanal::ChamadasEmEspera() const { return m_impl->travaBackEnds.Esperando(); }
