// The remote operations with logic of their own: the login and the calls
// made before a company is chosen, widened flags, file transfer marked as
// errors, the coupon key of some origins, the summary printed by the server
// and fetched, the report generator in the caller's own process, and the
// empty input lists that need no call.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHTrocaArquivos.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/QHAcessoSessao.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"

namespace {

// The two origins whose coupons GravaCupomFiscal gives a composite key itself when the record has
// none after the write.
constexpr uint8_t kOrigemTelaRVM = 8;
constexpr uint8_t kOrigemNFAvulsa = 32;
constexpr uint16_t kModuloCupom = 514;
// Longest path, in characters, that ImprimeMapaResumo hands back to its caller; the transfer
// itself works on the uncut path.
constexpr std::size_t kMaxCaminho = 260;
constexpr const char* kPastaArquivosEletronicos = "Arquivos-Eletronicos";

// A null list counts as empty, so the writes that pass this result as vazio treat a missing list
// like one with nothing to write.
template <class L>
bool Vazia(const L* lista) {
    return lista == nullptr || lista->GetQuantidade() == 0;
}

}  // namespace

// The login builds its request and decodes its answer here, as the answer leads with a session
// token. The server object is taken uninitialised, since its initialisation asks about a session's
// rights and the session is what this call is to bring. Returns 1 with the token set for the
// process.
int CQHAcessoServidor::FazLogin(const CQHDadosInicializa& dadosInicializa, CQHDadosUsuario* usuario,
                                CQHDadosErro* erro) {
    CQHDadosErro erroLocal;
    // From here on erro can be written without a test, also when the caller passed none.
    if (erro == nullptr) erro = &erroLocal;
    erro->Limpar();
    // Batches still in flight were asked for before this login: they are waited for and dropped,
    // so that no later read is answered with what another session asked for.
    m_lote.Descarta();
    CInterfaceRemota* interface = m_servidores.GetIConexaoVelmoSemInicializa();
    if (interface == nullptr) {
        *erro = m_servidores.GetUltimoErro();
        return 0;
    }
    // Only the nickname and the password go, each at most 18 characters.
    CEscritorCanal pedido;
    // The order is company, nickname, password. A null usuario sends two empty texts, so the
    // request keeps its three fields; a nickname of 20 characters goes as its first 18.
    pedido.Texto(dadosInicializa.GetEmpresa());
    pedido.Texto(usuario != nullptr ? usuario->GetApelido().substr(0, 18) : std::string());
    pedido.Texto(usuario != nullptr ? usuario->GetSenha().substr(0, 18) : std::string());
    vbcanal::Quadro resposta;
    const long status = interface->Login(pedido.Saida(), &resposta);
    // The encoded request holds the password: its bytes are overwritten with as many zeros once
    // the call is back, before the first test that may return.
    pedido.Saida().assign(pedido.Saida().size(), '\0');
    if (status < 0) return Falha(erro, status, EServidorAcesso::Velmo);
    CQHDadosErro erroServidor;
    // Decoded into a record of its own, so that bytes that do not decode leave no half-filled
    // error with the caller. It is copied to *erro both on a refusal and on a success.
    if (!canal::DecodificaErro(resposta.erro(), erroServidor))
        return Falha(erro, canal::kArgumentoInvalido, EServidorAcesso::Velmo);
    if (resposta.numero() == 0) {
        *erro = erroServidor;
        return 0;
    }
    // The order of the tests is the order of the bytes: the token, within the limit of 256, then
    // the user, then nothing more. An empty token is refused too, because defining one would clear
    // the session instead of setting it.
    CLeitorCanal leitor(resposta.dados().data(), resposta.dados().size());
    std::string token;
    CQHDadosUsuario logado;
    if (!canal::DecodificaTexto(leitor, token, 256) || token.empty() ||
        !canal::Decodifica(leitor, logado) || leitor.GetRestante() != 0) {
        return Falha(erro, canal::kArgumentoInvalido, EServidorAcesso::Velmo);
    }
    // Reached only once the whole answer has decoded, so a malformed one leaves the process's
    // session and the caller's *usuario as they were.
    CSessaoCanal::Define(token);
    if (usuario != nullptr) *usuario = logado;
    *erro = erroServidor;
    return 1;
}

int CQHAcessoServidor::LeVersao(const CQHDadosInicializa& dadosInicializa, CQHDadosInfVersao* versao,
                                CQHDadosErro* erro) {
    // Asked before a company is chosen, so the server object is taken without the initialisation
    // that asks the server about the session.
    ComoChamar como;
    como.semInicializa = true;
    return Remoto_LeVersao(dadosInicializa, versao, erro, como);
}

int CQHAcessoServidor::FazConversao(const CQHDadosInicializa& dadosInicializa, CQHDadosErro* erro) {
    ComoChamar como;
    como.semInicializa = true;
    return Remoto_FazConversao(dadosInicializa, erro, como);
}

// The table flags are widened before they are sent: 0 goes as 0, 0x0003 goes as 0x5003.
int CQHAcessoServidor::AtualizarBaseDados(uint32_t tabelas, CQHDadosErro* erro) {
    const int feito = Remoto_AtualizarBaseDados(AlargaFlags(tabelas), erro);
    // The error is put down to the ERP's server object only when it carries a negative status; a 0
    // without one keeps the record as the call left it.
    if (feito == 0 && erro != nullptr && erro->GetHr() < 0)
        erro->SetCodigoServidor(static_cast<uint32_t>(EServidorAcesso::Velmo));
    return feito;
}

int CQHAcessoServidor::BuscaListaArquivos(const std::string& pasta, uint32_t grupos,
                                          std::vector<std::string>* arquivos, CQHDadosErro* erro) {
    // Widened as in AtualizarBaseDados: groups 0x0002 go as 0x5002. The answer is not narrowed
    // back here to the groups the caller named.
    return Remoto_BuscaListaArquivos(pasta, AlargaFlags(grupos), arquivos, erro);
}

// File transfer failures are errors, unlike the other remote failures.
#define QH_TRANSFERENCIA(chamada)                                                          \
    do {                                                                                   \
        const int feito = chamada;                                                         \
        if (feito == 0 && erro != nullptr && erro->GetHr() < 0)                            \
            erro->SetTipoErro(CQHDadosErro::kErro);                                        \
        return feito;                                                                      \
    } while (false)

int CQHAcessoServidor::EnviaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                                            uint32_t opcoes, const std::vector<uint8_t>& conteudo,
                                            CQHDadosErro* erro) {
    // The macro holds the return, so nothing placed after it would run. A failure without a
    // negative status keeps its kind of error, and with a null erro the 0 alone tells of it.
    QH_TRANSFERENCIA(Remoto_EnviaArquivoServidor(tipo, nomeArquivo, opcoes, conteudo, erro));
}

int CQHAcessoServidor::BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                                            std::vector<uint8_t>* conteudo, uint32_t opcoes,
                                            CQHDadosErro* erro) {
    QH_TRANSFERENCIA(Remoto_BuscaArquivoServidor(tipo, nomeArquivo, conteudo, opcoes, erro));
}

int CQHAcessoServidor::RemoveArquivoServidor(TipoArquivoServidor tipo,
                                             const std::string& nomeArquivo, uint32_t opcoes,
                                             CQHDadosErro* erro) {
    QH_TRANSFERENCIA(Remoto_RemoveArquivoServidor(tipo, nomeArquivo, opcoes, erro));
}
#undef QH_TRANSFERENCIA

int CQHAcessoServidor::MovimentaSaldoEstoque(T_Lista<CQHDadosMovimentacaoEstoque>* movimentos,
                                             uint32_t opcoes, CQHDadosErro* erro) {
    // The braces fill politica, vazio and semInicializa in that order. With an empty list the
    // server object is still taken, and on first use initialised, before the call is left out.
    return Remoto_MovimentaSaldoEstoque(movimentos, opcoes, erro,
                                        {Vazio::DepoisDaInterface, Vazia(movimentos), false});
}

int CQHAcessoServidor::GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) {
    const int feito = Remoto_GravaCupomFiscal(cupom, erro);
    // Only a written coupon that still has no key gets one, made from its issue date and position
    // as they stand after the write. A key already there is kept, and coupons of other origins
    // keep their 0.
    if (feito != 0 && cupom != nullptr && cupom->GetChaveCompostaCupomFiscal() == 0 &&
        (cupom->GetTipoOrigem() == kOrigemTelaRVM || cupom->GetTipoOrigem() == kOrigemNFAvulsa)) {
        cupom->SetChaveCompostaCupomFiscal(CQHChaveComposta::CreateChaveComposta(
            TipoChaveDiaria, kModuloCupom, cupom->GetDataEmissao(), cupom->GetPosicao()));
    }
    return feito;
}

// The 0 returned here does not mean failure: the outcome is the status in erro, and a caller that
// passes null cannot learn it.
int CQHAcessoServidor::GravaIntegracaoNotaFiscal(uint64_t chave, CQHDadosCupomNotaFiscal* notaFiscal,
                                                 CQHDadosErro* erro) {
    CQHDadosErro erroLocal;
    if (erro == nullptr) erro = &erroLocal;
    const int feito = Remoto_GravaIntegracaoNotaFiscal(chave, notaFiscal, erro);
    // The status always travels in the error record: the facade returns it.
    if (feito != 0) erro->SetHr(0);
    // Set after a success as well as after a failure, so the record names the coupon object either
    // way.
    erro->SetCodigoServidor(static_cast<uint32_t>(EServidorAcesso::Cupom));
    return 0;
}

// The server prints into a file and answers its name; that file is fetched into a new one of this
// machine's temporary folder and then removed from the server. The result is 1 when both the fetch
// and the removal worked.
int CQHAcessoServidor::ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                         std::string* nomeArquivo, CQHDadosErro* erro) {
    CQHDadosErro erroLocal;
    if (erro == nullptr) erro = &erroLocal;
    std::string nomeServidor;
    if (Remoto_ImprimeMapaResumo(controle, &nomeServidor, erro) == 0) return 0;
    // The server names a file of its temporary folder: a plain name only.
    if (!CQHAcessoSessao::NomeAceito(nomeServidor))
        return Falha(erro, canal::kAcessoNegado, EServidorAcesso::MapaResumo);
    // The local file gets a unique name of its own, so a summary printed earlier is not
    // overwritten; the server's name serves only for the transfer and the removal.
    const std::string local =
        sistemaarquivos::CriaArquivoUnico(GetDiretorioTemporario() + "MAP", ".pdf");
    if (local.empty()) return Falha(erro, canal::kFalha, EServidorAcesso::MapaResumo);
    // Set before the transfer, so the caller may hold a name even when the call fails: the return
    // value, not the name, tells whether the file was fetched.
    if (nomeArquivo != nullptr) *nomeArquivo = local.substr(0, kMaxCaminho);
    CQHTrocaArquivos troca;
    const long lido = troca.Read(TipoArquivoTemporario, nomeServidor.c_str(), local.c_str(), true);
    // The server's file goes whether or not it could be fetched.
    const long removido = troca.Delete(TipoArquivoTemporario, nomeServidor.c_str());
    // A failed fetch is reported ahead of a failed removal. A removal that fails by itself also
    // fails the call, though the local file is there by then.
    if (lido < 0) return Falha(erro, lido, EServidorAcesso::MapaResumo);
    if (removido < 0) return Falha(erro, removido, EServidorAcesso::MapaResumo);
    return 1;
}

int CQHAcessoServidor::GerarArquivoConvenio5795(_REG_QH_PARAMETROS_CONVENIO_5795PS* parametros,
                                                std::string* nomeArquivo, bool opcao,
                                                CQHDadosErro* erro) {
    CQHDadosErro erroLocal;
    // TrazArquivoFiscal writes to erro without testing it, so a null one must be replaced before
    // it is passed on.
    if (erro == nullptr) erro = &erroLocal;
    std::string doServidor;
    const int feito = Remoto_GerarArquivoConvenio5795(parametros, &doServidor, opcao, erro);
    // Called even when feito is 0: it then clears the caller's name and sees that the error record
    // carries a failure. opcao serves twice, as an argument of the server's operation and as the
    // choice to sign the fetched file here.
    return TrazArquivoFiscal(feito, doServidor, opcao, nomeArquivo, erro);
}

int CQHAcessoServidor::GerarArquivoCotepe0908(_REG_QH_PARAMETROS_COTEPE_0908PS* parametros,
                                              std::string* nomeArquivo, bool opcao,
                                              CQHDadosErro* erro) {
    CQHDadosErro erroLocal;
    if (erro == nullptr) erro = &erroLocal;
    std::string doServidor;
    const int feito = Remoto_GerarArquivoCotepe0908(parametros, &doServidor, opcao, erro);
    // From here the path is that of GerarArquivoConvenio5795, with opcao again deciding the
    // signature.
    return TrazArquivoFiscal(feito, doServidor, opcao, nomeArquivo, erro);
}

// The common second half of the two tax file operations. erro must not be null; nomeArquivo may
// be.
int CQHAcessoServidor::TrazArquivoFiscal(int feito, const std::string& doServidor, bool assina,
                                         std::string* nomeArquivo, CQHDadosErro* erro) {
    // Cleared first and set last, so a name in *nomeArquivo means that the file was fetched and,
    // when asked for, signed.
    if (nomeArquivo != nullptr) nomeArquivo->clear();
    if (feito == 0) {
        // The server described no failure: the call's own.
        if (erro->GetHr() >= 0) Falha(erro, canal::kFalha, EServidorAcesso::Integracao);
        return 0;
    }
    // The server's text may be a path of its machine (either separator):
    // only its last part names the file here, and it must be a plain name.
    const size_t corte = doServidor.find_last_of("/\\");
    // "C:\Temp\SP01.txt" and "/tmp/SP01.txt" both give "SP01.txt", and a text without a separator
    // is taken whole.
    const std::string nome = corte == std::string::npos ? doServidor : doServidor.substr(corte + 1);
    if (!CQHAcessoSessao::NomeAceito(nome) || !CodigoEmpresaValido(GetEmpresa()))
        return Falha(erro, canal::kAcessoNegado, EServidorAcesso::Integracao);
    // ConcatenaCaminho takes the last part first, so the path reads from the inside out: for
    // company 01 and SP01.txt, the installation folder, then Arquivos-Eletronicos, 01 and
    // SP01.txt. The company's code becomes a folder name here, hence its check beforehand.
    const std::string local = ConcatenaCaminho(
        nome, ConcatenaCaminho(GetEmpresa(),
                               ConcatenaCaminho(kPastaArquivosEletronicos, GetPastaInstalacao())));
    CQHTrocaArquivos troca;
    if (const long r = troca.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return Falha(erro, r, EServidorAcesso::Integracao);
    // The status is kept and tested only after the removal. Unlike in ImprimeMapaResumo the
    // removal's own result is not looked at: a copy left on the server does not fail the call.
    const long lido = troca.Read(TipoArquivoTemporario, nome.c_str(), local.c_str(), true);
    // The server's copy goes whether or not it could be fetched.
    troca.Delete(TipoArquivoTemporario, nome.c_str());
    if (lido < 0) return Falha(erro, lido, EServidorAcesso::Integracao);
    // The signature works on the local file, so it has to follow the fetch. If it fails, the
    // caller gets the error and an empty name, while the fetched file stays in the folder.
    if (assina && !CQHGeradorMD5().GerarAssinaturaEAD(local))
        return Falha(erro, canal::kFalha, EServidorAcesso::Integracao);
    if (nomeArquivo != nullptr) *nomeArquivo = local;
    return 1;
}

// The report generator runs on the ERP library of this machine.
#define QH_GERADOR(chamada)                                        \
    do {                                                           \
        CConexaoVelmo* conexao = m_servidores.GetConexaoVelmo();   \
        if (conexao == nullptr) {                                  \
            if (erro != nullptr) *erro = m_servidores.GetUltimoErro(); \
            return 0;                                              \
        }                                                          \
        return conexao->chamada ? 1 : 0;                           \
    } while (false)

int CQHAcessoServidor::InicializaRelatorio(CQHVQDadosRelatorioInicializao* dados,
                                           CQHDadosErro* erro) {
    // The macro pastes its argument behind conexao->, so the name in it is a method of
    // CConexaoVelmo, not the method being defined. It returns from here: 1 or 0 from that method's
    // result, or 0 with the holder's last error when there is no connection.
    QH_GERADOR(InicializaRelatorio(erro, dados));
}

int CQHAcessoServidor::InicializaGerador(CQHVQDadosInicializaGerador* dados, CQHDadosErro* erro) {
    // Tested before the macro, whose call dereferences dados; a null one is refused before the
    // connection is even asked for.
    if (dados == nullptr) return Falha(erro, canal::kArgumentoInvalido, EServidorAcesso::Gerador);
    QH_GERADOR(InicializaGerador(erro, *dados));
}

int CQHAcessoServidor::GetConfiguracaoGerador(CQHVQDadosConfiguracaoGerador* configuracao,
                                              CQHDadosErro* erro) {
    QH_GERADOR(ConfigGerador(erro, configuracao));
}

int CQHAcessoServidor::GetCampoEscolhidoGerador(uint16_t campo, uint16_t* valor,
                                                CQHDadosErro* erro) {
    QH_GERADOR(CampoEscolhidoGerador(erro, campo, valor));
}

int CQHAcessoServidor::ExecutaComandoGerador(uint32_t comando, CQHDadosErro* erro) {
    QH_GERADOR(ExecutaComandoGerador(erro, comando));
}

int CQHAcessoServidor::AdicionaStringGerador(const std::string& texto, int opcao,
                                             CQHDadosErro* erro) {
    // A negative opcao wraps around in the conversion: -1 goes as 4294967295.
    QH_GERADOR(AdicionaStringGerador(erro, texto, static_cast<uint32_t>(opcao)));
}

int CQHAcessoServidor::AdicionaDetalheGerador(CQHVQDadosAdicionaDetalheGerador* detalhe,
                                              CQHDadosErro* erro) {
    if (detalhe == nullptr) return Falha(erro, canal::kArgumentoInvalido, EServidorAcesso::Gerador);
    QH_GERADOR(AdicionaDetalheGerador(erro, *detalhe));
}
#undef QH_GERADOR

// An empty list to write is done without a call: before the object is
// taken for the master and summary objects, after it for the coupon object.
#define QH_LISTA_VAZIA(Nome, Tipo, politica)                                              \
    int CQHAcessoServidor::Nome(T_Lista<Tipo>* lista, CQHDadosErro* erro) {               \
        return Remoto_##Nome(lista, erro, {Vazio::politica, Vazia(lista), false});        \
    }
// With AntesDaInterface an empty list does not depend on the server object being available; with
// DepoisDaInterface the object is taken first, and failing to get it still counts. A null list
// goes the way of an empty one.
QH_LISTA_VAZIA(GravaListaTrocaOperador, CQHDadosTrocaOperador, AntesDaInterface)
QH_LISTA_VAZIA(GravaListaControleECF, CQHDadosControleEmissorECF, AntesDaInterface)
QH_LISTA_VAZIA(GravaListaMapaResumo, CQHDadosMapaResumo, AntesDaInterface)
QH_LISTA_VAZIA(GravaListaCupomFiscal, CQHDadosCupom, DepoisDaInterface)
QH_LISTA_VAZIA(GravaListaMovimentoCaixa, CQHDadosCupomMovimentoCaixa, DepoisDaInterface)
QH_LISTA_VAZIA(GravaListaRetiradaCheque, CQHDadosChequeRecebido, DepoisDaInterface)
QH_LISTA_VAZIA(GravaAtalhos, CQHDadosAtalho, DepoisDaInterface)
#undef QH_LISTA_VAZIA

// Reads by positions: no positions, no call.
int CQHAcessoServidor::LePonteirosTrocaOperador(uint32_t quantidade, const uint64_t* chaves,
                                                T_Lista<CQHDadosTrocaOperador>* lista,
                                                uint16_t detalhe, CQHDadosErro* erro) {
    // The count alone decides: with 0, chaves is not looked at here.
    return Remoto_LePonteirosTrocaOperador(quantidade, chaves, lista, detalhe, erro,
                                           {Vazio::DepoisDaInterface, quantidade == 0, false});
}

int CQHAcessoServidor::LePonteirosEmissorECF(uint32_t quantidade, const uint32_t* numeros,
                                             T_Lista<CQHDadosEmissorECF>* lista, uint8_t detalhe,
                                             CQHDadosErro* erro) {
    return Remoto_LePonteirosEmissorECF(quantidade, numeros, lista, detalhe, erro,
                                        {Vazio::DepoisDaInterface, quantidade == 0, false});
}

int CQHAcessoServidor::LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves,
                                        T_Lista<CQHDadosPVDAV>* lista, uint16_t detalhe,
                                        CQHDadosErro* erro) {
    return Remoto_LePonteirosPVDAV(quantidade, chaves, lista, detalhe, erro,
                                   {Vazio::DepoisDaInterface, quantidade == 0, false});
}

int CQHAcessoServidor::LePonteirosMapaResumo(uint32_t quantidade, const uint64_t* chaves,
                                             T_Lista<CQHDadosMapaResumo>* lista, uint16_t detalhe,
                                             CQHDadosErro* erro) {
    return Remoto_LePonteirosMapaResumo(quantidade, chaves, lista, detalhe, erro,
                                        {Vazio::DepoisDaInterface, quantidade == 0, false});
}

int CQHAcessoServidor::LePonteirosCupomFiscal(uint32_t quantidade,
                                              const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                              T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                              CQHDadosErro* erro) {
    // Unlike in the other reads by positions above, a count of 0 ends the operation before the
    // server object is taken.
    return Remoto_LePonteirosCupomFiscal(quantidade, posicoes, lista, detalhe, erro,
                                         {Vazio::AntesDaInterface, quantidade == 0, false});
}

// A walk asks for the batch that begins where the last one ended, among the
// positions that one was asked for. As soon as a batch is answered, before it
// is decoded, the batches after it are sent ahead, up to two in flight, each
// for as many positions as three quarters of a batch ended by its budget held
// (a batch's end must be known before the one after it is sent): the server
// reads one while the other crosses the wire. Once a batch has been ended by
// its budget, a walk's first call sends its first batch, of that size, with
// the one after it: the walk starts waiting for one answer, not two in turn.
int CQHAcessoServidor::LeLoteCupomFiscal(uint32_t quantidade,
                                         const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                         T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                         uint32_t orcamento, CQHDadosErro* erro) {
    vbcanal::Quadro antecipada;
    // enviadas is how many positions the taken batch was sent for, which may be fewer than
    // quantidade. A 0 also means that nothing is left in flight, so the steps below start afresh.
    uint32_t enviadas =
        quantidade == 0 ? 0 : m_lote.Toma(quantidade, posicoes, detalhe, orcamento, &antecipada);
    // The start of a walk when a batch's size is already known. With m_porLote 1 and five
    // positions, batches for positions 1 and 2 are sent and the first is taken at once; its answer
    // then sends the one for 3. If none could be sent, enviadas stays 0 and the plain call below
    // does the work.
    if (enviadas == 0 && m_porLote != 0 && quantidade > m_porLote) {
        AntecipaLotes(quantidade, posicoes, 0, 0, detalhe, orcamento);
        enviadas = m_lote.Toma(quantidade, posicoes, detalhe, orcamento, &antecipada);
    }
    // The list's count leads the answer: the positions it consumed.
    const std::function<void(const vbcanal::Quadro&)> aoResponder = [&](const vbcanal::Quadro& r) {
        // A reader of its own over the same bytes, so that looking at the count takes nothing from
        // the decoding that follows. A refused answer or an unreadable count gives 0, which stops
        // the sending ahead.
        CLeitorCanal espia(r.dados().data(), r.dados().size());
        uint32_t lidos = 0;
        if (r.numero() == 0 || !espia.LeInteiro(lidos)) lidos = 0;
        // enviadas is captured by reference and read when the answer comes: once it has been set
        // back to 0 below, the repeated call counts as sent for all of quantidade.
        AntecipaLotes(quantidade, posicoes, enviadas > 0 ? enviadas : quantidade, lidos, detalhe,
                      orcamento);
    };
    ComoChamar como{Vazio::AntesDaInterface, quantidade == 0, false};
    como.aoResponder = &aoResponder;
    if (enviadas > 0) {
        ComoChamar pronta = como;
        pronta.pronta = &antecipada;
        const int feito =
            Remoto_LeLoteCupomFiscal(quantidade, posicoes, lista, detalhe, orcamento, erro, pronta);
        // Anything else means that the batch was refused or did not decode. The batches sent on
        // the strength of its count are dropped with it, and the plain call asks for all the
        // positions left: when the batch for coupon 2 of 5 is cut short, the next request is for 2
        // to 5.
        if (feito > 0) return feito;
        m_lote.Descarta();
        enviadas = 0;
    }
    return Remoto_LeLoteCupomFiscal(quantidade, posicoes, lista, detalhe, orcamento, erro, como);
}

void CQHAcessoServidor::AntecipaLotes(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                      uint32_t pedidas, uint32_t lidos, uint32_t detalhe,
                                      uint32_t orcamento) {
    // Those in flight go on from the answer's end only when it read all the
    // positions it was sent for.
    if (lidos != pedidas) m_lote.Descarta();
    // Nothing is left to ask for, or the answer read nothing. The start of a walk, with both
    // counts 0, passes.
    if (lidos >= quantidade || (lidos == 0 && pedidas != 0)) return;
    // Only a batch that ended early shows what the budget holds; one that read all it was sent for
    // could have held more. 4 read of 12 gives 4 - 1 = 3, 2 of 3 gives 2 - 0 = 2, and 1 gives 1,
    // so the size never becomes 0.
    if (lidos != 0 && (lidos < pedidas || m_porLote == 0)) m_porLote = lidos - lidos / 4;
    // Counted from the first position of this call: past what the answer read and what is still in
    // flight. After 4 read of 12 with size 3, the batches start at 4 and 7, for positions 5-7 and
    // 8-10.
    uint32_t inicio = lidos + m_lote.Cobertas();
    while (m_lote.Quantos() < CLoteCuponsAntecipado::kMaximoEmVoo && inicio < quantidade) {
        // The last batch takes what remains; inicio < quantidade keeps the subtraction from
        // wrapping and n at 1 or more.
        const uint32_t n = std::min(m_porLote, quantidade - inicio);
        // A batch that could not be sent ends the sending, since a later one would leave a gap in
        // the positions in flight.
        if (!AntecipaLote(n, posicoes + inicio, detalhe, orcamento)) return;
        inicio += n;
    }
}

bool CQHAcessoServidor::AntecipaLote(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                     uint32_t detalhe, uint32_t orcamento) {
    std::string pedido;
    T_Lista<CQHDadosCupom> nenhuma;
    ComoChamar soPedido;
    soPedido.soPedido = &pedido;
    // The ordinary remote operation encodes the request, so a batch sent ahead carries the same
    // arguments as a direct call. No error record is passed: a failure here stays silent, and the
    // walk meets it when it asks for these positions itself.
    if (Remoto_LeLoteCupomFiscal(quantidade, posicoes, &nenhuma, detalhe, orcamento, nullptr,
                                 soPedido) <= 0) {
        return false;
    }
    constexpr EOperacaoAcesso kOp = OperacaoAcesso_LeLoteCupomFiscal;
    CInterfaceRemota* interface = m_servidores.Get(kOperacoesAcesso[kOp].servidor);
    if (interface == nullptr) return false;
    m_lote.Envia(interface, static_cast<int32_t>(kOp), std::move(pedido), quantidade, posicoes,
                 detalhe, orcamento);
    return true;
}
