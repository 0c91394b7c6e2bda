// Response checks of the card-payment exchange: a response's fields copied
// into the transaction's record, its approval, and the refusal of responses
// that do not answer the request.

#include <set>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/tef/QHGeradorTEF.h"

namespace {

// Turns the date text of a response, day first, into the record's number with the year first:
// 14122026 gives 20261214.
uint32_t Data(const std::string& texto) {
    CQHDataEx data;
    data.SetDataTexto(texto);
    return data.GetData();
}

// The time keeps its order, so 101010 stays 101010 as a number.
uint32_t Hora(const std::string& texto) {
    CQHDataEx data;
    data.SetHoraTexto(texto);
    return data.GetHora();
}

}  // namespace

// Reads the response in one pass, copying known fields into the record. The return value and
// m_sucesso say different things: true means that the response was read and accepted as an answer,
// m_sucesso that the transaction was approved. When false is returned, m_sucesso keeps its earlier
// value and must not be consulted.
bool CQHGeradorTEF::ValidarArquivoResposta(Resposta tipo, CQHDadosCupomCheque* cheque,
                                           CQHDadosCupomTEF& registro, const std::string& caminho) {
    // The record is emptied before the file is read, so a failed read also leaves it without its
    // old data. The module flag has to be set after this.
    registro.Limpar();
    registro.SetFlagModuloTef(GetFlagModuloTef());
    bool aprovado = true;

    Linhas linhas;
    const std::string lido = caminho.empty() ? GetCaminhoResposta() : caminho;
    // An empty path means the live response of the current exchange; a given path is a file such
    // as a backup. The two cases report different messages.
    if (caminho.empty()) {
        if (!LerArquivoResposta(linhas)) {
            SetAviso(kMsgFalhaLerResposta);
            return false;
        }
    } else if (!LerArquivo(linhas, caminho, false, false, true)) {
        SetAviso(kMsgFalhaLerArquivoResposta);
        return false;
    }

    Leiaute leiaute;
    const char* comando = "";
    uint8_t codigo = 0;
    switch (tipo) {
        case Resposta::ADM:
            CarregarCamposRespostaADM(leiaute);
            comando = "ADM";
            codigo = CQHDadosCupomTEF::kComandoAdministrativo;
            break;
        case Resposta::CRT:
            CarregarCamposRespostaCRT(leiaute);
            comando = "CRT";
            codigo = CQHDadosCupomTEF::kComandoVenda;
            break;
        case Resposta::CNC:
            CarregarCamposRespostaCNC(leiaute);
            comando = "CNC";
            codigo = CQHDadosCupomTEF::kComandoCancelamento;
            break;
        case Resposta::CHQ:
            CarregarCamposRespostaCHQ(leiaute);
            comando = "CHQ";
            codigo = CQHDadosCupomTEF::kComandoConsultaCheque;
            break;
    }
    // A card payment is read to its end despite bad lines and then turned into a refusal. The
    // other types stop at the first bad line.
    const bool tolerante = tipo == Resposta::CRT;

    std::set<uint16_t> presentes;
    bool inconsistente = false;
    uint16_t campoFalho = 0, indiceFalho = 0;
    int viasCliente = 0;
    for (const std::string& linha : linhas) {
        uint16_t campo = 0, indice = 0;
        std::string valor;
        InterpretarLinha(linha, campo, indice, valor);
        // Noted before the layout is consulted and whatever the value, because the closing check
        // must tell a missing line from an empty one.
        presentes.insert(campo);
        if (!ContemCampo(leiaute, campo)) continue;
        bool valido = true;
        switch (campo) {
            case 0:
                // The code follows the type asked for and not the text, so it is set even if the
                // next comparison fails. That comparison minds case: "crt" does not pass for
                // "CRT".
                registro.SetComando(codigo);
                valido = valor == comando;
                break;
            case 1:
                registro.SetNumeroIdentificacao(RecuperaNumero(valor));
                valido = ValidarNumeroIdentificacao(valor, 10);
                break;
            case 3:
                // Two decimals are implied: 9000 is 90.00, held as 900000 with four decimals.
                registro.SetValorTotal(RecuperaValor(valor, false, 2));
                break;
            case 4:
                // Administrative responses may carry any value here; the other types need exactly
                // 0.
                valido = tipo == Resposta::ADM || valor == "0";
                break;
            case 6:
                if (cheque) cheque->SetNomeTitular(valor);
                break;
            case 7:
                if (cheque) {
                    cheque->SetCpfCnpj(valor);
                    // An empty document leaves the person type of the cheque as it was.
                    if (!valor.empty()) cheque->SetTipoPessoa(valor.size() == 14 ? 'F' : 'J');
                }
                break;
            case 9:
                if (valor != "0") aprovado = false;
                break;
            case 10:
                registro.SetRedeAdquirente(valor);
                break;
            case 11:
                registro.SetTipoTransacao(static_cast<uint8_t>(RecuperaNumero(valor)));
                break;
            case 12:
                registro.SetNSU(valor);
                break;
            case 13:
                registro.SetCodigoAutorizacao(valor);
                break;
            case 17:
                registro.SetTipoFinanciamento(static_cast<uint8_t>(RecuperaNumero(valor)));
                break;
            case 18:
                registro.SetQuantidadeParcelas(static_cast<uint8_t>(RecuperaNumero(valor)));
                break;
            case 22:
                registro.SetDataComprovante(Data(valor));
                break;
            case 23:
                registro.SetHoraComprovante(Hora(valor));
                break;
            case 24:
                registro.SetDataPreDatado(Data(valor));
                break;
            case 27:
                registro.SetCodigoControle(valor);
                break;
            case 28:
                if (indice == 1) viasCliente = static_cast<int>(RecuperaNumero(valor));
                break;
            case 29:
                if (viasCliente == 0)
                    registro.AdicionaViaUnica(valor);
                else if (indice <= viasCliente)
                    registro.AdicionaViaCliente(valor);
                else
                    registro.AdicionaViaEstabelecimento(valor);
                break;
            case 30:
                // Stored while reading, so a refused transaction shows the manager's own text
                // unless a later step replaces it.
                SetMensagemOperador(valor);
                break;
            case 32:
                registro.SetCodigoAutenticacao(valor);
                break;
            case 40:
                registro.SetNomeCartaoAdministradora(valor);
                break;
            case 707:
                registro.SetValorOriginal(RecuperaValor(valor, false, 2));
                break;
            case 708:
                registro.SetValorTroco(RecuperaValor(valor, false, 2));
                break;
            case 709:
                registro.SetValorDesconto(RecuperaValor(valor, false, 2));
                break;
            case 711:
                registro.AdicionaCupomReduzido(valor);
                break;
            case 713:
                // Added behind customer lines already taken from field 029, in file order.
                registro.AdicionaViaCliente(valor);
                break;
            case 715:
                registro.AdicionaViaEstabelecimento(valor);
                break;
            case 999:
                valido = valor == "0";
                break;
            default:
                break;
        }
        if (valido) continue;
        if (!tolerante) {
            // Fields read so far stay in the record; those after the bad line are not filled.
            SetAvisoInconsistencia(campo, indice, lido);
            return false;
        }
        // The first bad line is the one reported; later ones are read but do not replace it.
        if (!inconsistente) {
            inconsistente = true;
            campoFalho = campo;
            indiceFalho = indice;
        }
    }

    // Completeness matters for an approved card payment. A refused one may lack these fields, and
    // its message must not be overwritten by an inconsistency.
    if (tolerante && aprovado) {
        if (!inconsistente) {
            auto presente = [&](uint16_t campo) { return presentes.count(campo) != 0; };
            const uint8_t tipoTransacao = registro.GetTipoTransacao();
            // The order of the table decides which gap is named when several exist. Type 0 or 99
            // in field 011 counts as missing, field 023 needs only to be there, and field 028 is
            // met by a count other than 0 or by at least one single-copy line.
            const struct {
                uint16_t campo;
                bool ok;
            } exigidos[] = {
                {10, presente(10) && !registro.GetRedeAdquirente().empty()},
                {11, presente(11) && tipoTransacao != 0 && tipoTransacao != 99},
                {12, presente(12) && !registro.GetNSU().empty()},
                {22, presente(22) && registro.GetDataComprovante() != 0},
                {23, presente(23)},
                {27, presente(27) && !registro.GetCodigoControle().empty()},
                {28, presente(28) && (viasCliente != 0 || registro.GetQuantidadeViaUnica() > 0)},
            };
            for (const auto& e : exigidos) {
                if (e.ok) continue;
                inconsistente = true;
                campoFalho = e.campo;
                // A gap has no line of its own, so it is reported with index 0, for example as
                // 027-000.
                indiceFalho = 0;
                break;
            }
        }
        // The approval is withdrawn and the operator sees the inconsistency, yet the method still
        // returns true and raises no error record.
        if (inconsistente) {
            SetMensagemOperador(TextoInconsistencia(campoFalho, indiceFalho, lido));
            aprovado = false;
        } else if (registro.GetValorDesconto().int64 != 0) {
            // The message already read is kept and the amounts go below it. With 709 = 1000, 707 =
            // 10000 and 003 = 9000 it shows 10,00, 100,00 and 90,00.
            SetMensagemOperador(FormataTexto(
                "%s\nDI: R$ %s\nValor Original: R$ %s\nValor com Desconto: R$ %s",
                GetMensagemOperador().c_str(),
                FormataValorMilharDecimaisVariaveis(registro.GetValorDesconto()).c_str(),
                FormataValorMilharDecimaisVariaveis(registro.GetValorOriginal()).c_str(),
                FormataValorMilharDecimaisVariaveis(registro.GetValorTotal()).c_str()));
        }
    }
    m_sucesso = aprovado;
    return true;
}

bool CQHGeradorTEF::ValidarArquivoADM(CQHDadosCupomTEF& registro, const std::string& caminho) {
    return ValidarArquivoResposta(Resposta::ADM, nullptr, registro, caminho);
}

bool CQHGeradorTEF::ValidarArquivoCRT(const CQHDadosCupom&, CQHDadosCupomTEF& registro,
                                      const std::string& caminho) {
    return ValidarArquivoResposta(Resposta::CRT, nullptr, registro, caminho);
}

bool CQHGeradorTEF::ValidarArquivoCNC(const CQHDadosCupom&, CQHDadosCupomTEF& registro,
                                      const std::string& caminho) {
    return ValidarArquivoResposta(Resposta::CNC, nullptr, registro, caminho);
}

// The cheque is changed while the file is read, so it may hold new values even when false is
// returned. Callers that must keep the old one pass a copy.
bool CQHGeradorTEF::ValidarArquivoCHQ(const CQHDadosCupom&, CQHDadosCupomCheque& cheque,
                                      CQHDadosCupomTEF& registro, const std::string& caminho) {
    return ValidarArquivoResposta(Resposta::CHQ, &cheque, registro, caminho);
}
