// Request and response fields of the card-payment exchange: widths, layouts
// and the seven request writers.

#include <cinttypes>
#include <initializer_list>

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/tef/QHGeradorTEF.h"

namespace {

// Clears the layout before filling it, so loading a layout twice leaves no duplicate entries. The
// list order is kept, and for requests it is also the order of the lines, because MontarArquivo
// walks the layout from first to last. The width function comes in as a pointer since
// GetTamanhoCampos is protected: this free function cannot name it, but the members that call it
// can.
void Carrega(CQHGeradorArquivo::Leiaute& leiaute, std::initializer_list<uint16_t> campos,
             uint16_t (*tamanho)(uint16_t)) {
    leiaute.RemoveTodos();
    for (uint16_t campo : campos) {
        REG_QH_CAMPO_LEIAUTE entrada{};
        entrada.NumeroCampo = campo;
        entrada.Tamanho = tamanho(campo);
        leiaute.Adiciona(entrada);
    }
}

// Cuts by bytes, not by characters. Shorter text comes back unchanged, with no padding.
std::string Corta(std::string texto, uint16_t largura) {
    if (texto.size() > largura) texto.resize(largura);
    return texto;
}

// Zero-padded to the width, then cut to it keeping the leftmost digits.
std::string Numero(int64_t numero, uint16_t largura) {
    // With width 6, 1234 becomes "001234". The cast is needed because the "*" of the format reads
    // an int argument.
    return Corta(FormataTexto("%0*" PRId64, static_cast<int>(largura), numero), largura);
}

// ".", "/" and "-" dropped, zero-filled on the left to the width, cut.
std::string Documento(const std::string& texto, uint16_t largura) {
    // With width 16, "1.234-5" becomes "0000000000012345". The result is a std::string by the time
    // the function returns, so it does not depend on this local buffer.
    char buffer[300];
    return FormataCampoTexto(buffer, largura, texto, true);
}

// Left-aligned, blank-filled to the width, cut.
std::string TextoEsquerda(const std::string& texto, uint16_t largura) {
    // The cut must come before the fill: it keeps the size at or below the width, so the
    // subtraction below cannot wrap round to a huge count. With width 2, "7" becomes "7 " and
    // empty text becomes two blanks.
    std::string r = Corta(texto, largura);
    r.append(largura - r.size(), ' ');
    return r;
}

std::string Data(uint32_t data) {
    char buffer[32];
    return FormataCampoData(data, "", buffer);
}

std::string Hora(uint32_t hora) {
    char buffer[32];
    return FormataCampoHoraCompleta(hora, "", buffer);
}

std::string ProgramaVersao() {
    // The text is not cut here to the width of field 701; MontarComando receives it whole. The
    // c_str pointers stay valid because the strings they come from live until the call has ended.
    return FormataTexto("%s v%s", GetNomePAF().c_str(), GetVersaoPAF().c_str());
}

}  // namespace

// One table of widths serves requests, status and responses, so changing a width here changes it
// in every layout that has the field. Every field number used by the layouts below has a case; a
// new one without a case would enter its layout with width 0.
uint16_t CQHGeradorTEF::GetTamanhoCampos(uint16_t campo) {
    switch (campo) {
        case 4:
        case 6:
        case 17:
        case 706:
            return 1;
        case 11:
        case 18:
        case 35:
        case 37:
        case 39:
        case 702:
            return 2;
        case 0:
        case 9:
        case 28:
        case 710:
        case 712:
        case 714:
            return 3;
        case 33:
            return 4;
        case 2:
        case 13:
        case 23:
            return 6;
        case 8:
        case 10:
        case 22:
        case 24:
            return 8;
        case 1:
        case 15:
        case 16:
        case 26:
            return 10;
        case 3:
        case 12:
        case 25:
        case 40:
        case 703:
        case 707:
        case 708:
        case 709:
        case 717:
            return 12;
        case 7:
            return 16;
        case 32:
        case 34:
        case 36:
        case 38:
            return 20;
        case 27:
            return 30;
        case 29:
        case 30:
        case 701:
        case 711:
        case 713:
        case 715:
        case 716:
            return 40;
        case 718:
        case 719:
            return 50;
        case 5:
            return 70;
        case 722:
        case 723:
        case 724:
        case 725:
        case 999:
            return 128;
        default:
            return 0;
    }
}

void CQHGeradorTEF::CarregarCamposSolicitaATV(Leiaute& l) {
    // The smallest request: MontarArquivo itself fills 1 and 999, which leaves field 0, the
    // command, to the ATV writer.
    Carrega(l, {0, 1, 999}, GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaADM(Leiaute& l) {
    Carrega(l, {0, 1, 2, 6, 7, 10, 701, 702, 706, 716, 722, 723, 724, 725, 999}, GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaCRT(Leiaute& l) {
    // The ADM fields plus 3 and 4. Each field added here also needs a case in the CRT writer or in
    // CampoComum, otherwise MontarArquivo gives the request up.
    Carrega(l, {0, 1, 2, 3, 4, 6, 7, 10, 701, 702, 706, 716, 722, 723, 724, 725, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaCNC(Leiaute& l) {
    // The CRT fields plus 12, 13, 22 and 23, which the writer takes from the record of the
    // transaction to be cancelled.
    Carrega(l,
            {0, 1, 2, 3, 4, 6, 7, 10, 12, 13, 22, 23, 701, 702, 706, 716, 722, 723, 724, 725, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaCHQ(Leiaute& l) {
    // Compared with CRT, field 10 is absent, and 5, 8 and 33 to 39 are added for the cheque.
    Carrega(l, {0,  1,  2,  3,   4,   5,   6,   7,   8,   33,  34,  35, 36,
                37, 38, 39, 701, 702, 706, 716, 722, 723, 724, 725, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaCNF(Leiaute& l) {
    // Fields 10, 12 and 27 carry the network, the NSU and the control code of the transaction
    // being confirmed or undone.
    Carrega(l, {0, 1, 2, 10, 12, 27, 702, 999}, GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposSolicitaNCN(Leiaute& l) { CarregarCamposSolicitaCNF(l); }

void CQHGeradorTEF::CarregarCamposArquivoStatus(Leiaute& l) {
    Carrega(l, {0, 1, 703, 999}, GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposRespostaADM(Leiaute& l) {
    // The CRT and CNC responses below are subsets of this list: CRT lacks 25 and 26, CNC lacks 17,
    // 18 and 24.
    Carrega(l, {0,  1,  2,  3,  4,  9,  10,  11,  12,  13,  15,  16,  17,  18,  22,  23,  24,  25,
                26, 27, 28, 29, 30, 40, 707, 708, 709, 710, 711, 712, 713, 714, 715, 718, 719, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposRespostaCRT(Leiaute& l) {
    Carrega(l, {0,  1,  2,  3,  4,  9,   10,  11,  12,  13,  15,  16,  17,  18,  22,  23,  24,
                27, 28, 29, 30, 40, 707, 708, 709, 710, 711, 712, 713, 714, 715, 718, 719, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposRespostaCNC(Leiaute& l) {
    Carrega(l, {0,  1,  2,  3,  4,   9,   10,  11,  12,  13,  15,  16,  22,  23,  25,  26, 27,
                28, 29, 30, 40, 707, 708, 709, 710, 711, 712, 713, 714, 715, 718, 719, 999},
            GetTamanhoCampos);
}

void CQHGeradorTEF::CarregarCamposRespostaCHQ(Leiaute& l) {
    // Takes in the cheque fields 5 to 8 and 32 to 39, and leaves out 17, 18, 24 to 26 and 707 to
    // 709 of the ADM response. Field 32 is in the response alone; the CHQ request does not send
    // it.
    Carrega(l, {0,  1,  2,  3,   4,   5,   6,   7,   8,   9,   10,  11, 12, 13,
                15, 16, 22, 23,  27,  28,  29,  30,  32,  33,  34,  35, 36, 37,
                38, 39, 40, 710, 711, 712, 713, 714, 715, 718, 719, 999},
            GetTamanhoCampos);
}

// Linear search by field number alone; an empty layout gives false.
bool CQHGeradorTEF::ContemCampo(const Leiaute& leiaute, uint16_t campo) {
    for (int i = 0; i < leiaute.GetQuantidade(); ++i)
        if (leiaute.GetRef(i).NumeroCampo == campo) return true;
    return false;
}

// Supplies fields 6 and 7 of CRT and CNC. When the lookup returns a negative code or the customer
// has no name, both texts stay empty and the request is still written, so a sale without a known
// customer does not stop the payment.
CQHGeradorTEF::DadosCliente CQHGeradorTEF::CarregarDadosCliente(const CQHDadosCupom& cupom) {
    DadosCliente dados;
    CQHDadosCupomDadosCliente cliente;
    if (GetConexoes()->GetDadosClienteFromCupomFiscal(cupom, &cliente) >= 0 &&
        !cliente.GetNomeCliente().empty()) {
        // Any type other than 'F' is sent as "J", an unset one included.
        dados.tipoPessoa = cliente.GetTipoPessoa() == 'F' ? "F" : "J";
        dados.cpfCnpj = Documento(cliente.GetCpfCnpj(), GetTamanhoCampos(7));
    }
    return dados;
}

// Writes one request: opens it, adds a line per layout field in order, then finalizes it. The
// callback gives the text of each field except 1 and 999. It is called before this method returns,
// which is why the writers can capture their locals by reference. FinalizarArquivoSolicitacao is
// reached only if every field was accepted.
bool CQHGeradorTEF::MontarArquivo(
    const Leiaute& leiaute, bool copiaDebug,
    const std::function<bool(uint16_t campo, std::string& valor)>& valor) {
    ArquivoSolicitacao arquivo;
    if (!IniciarArquivoSolicitacao(arquivo)) return false;
    for (int i = 0; i < leiaute.GetQuantidade(); ++i) {
        const uint16_t campo = leiaute.GetRef(i).NumeroCampo;
        std::string texto;
        // Field 999 gets index 999 below, which makes the closing 999-999 line; the other fields
        // use index 0. It must stay last in each layout, since the end of a file is recognized by
        // that line.
        if (campo == 999) {
            texto = "0";
        } else if (campo == 1) {
            // The number must be set before a writer is called, because nothing here generates it.
            // 4321 goes out as "0000004321"; the largest int32_t has ten digits, so a non-negative
            // number is never cut.
            texto = Numero(GetNumeroIdentificacao(), GetTamanhoCampos(1));
        } else if (!valor(campo, texto)) {
            // False means the writer does not know the field, and the whole request is dropped.
            // This keeps layouts and writers in step. A field that is known but has no value must
            // return true with empty text instead.
            return false;
        }
        if (!MontarComando(arquivo, campo, campo == 999 ? 999 : 0, texto)) return false;
    }
    return FinalizarArquivoSolicitacao(arquivo, copiaDebug);
}

bool CQHGeradorTEF::MontarArquivoATV() {
    Leiaute leiaute;
    CarregarCamposSolicitaATV(leiaute);
    // The one writer that asks FinalizarArquivoSolicitacao for the debug copy; the others pass
    // false.
    return MontarArquivo(leiaute, true, [](uint16_t campo, std::string& valor) {
        if (campo != 0) return false;
        valor = "ATV";
        return true;
    });
}

namespace {

// The fields that ADM, CRT, CNC and CHQ share; false for any other field.
bool CampoComum(uint16_t campo, std::string& valor) {
    switch (campo) {
        case 701:
            valor = ProgramaVersao();
            return true;
        case 706:
            valor = "2";
            return true;
        case 716:
            valor = GetRazaoSocialDesenvolvedor();
            return true;
        case 702:
        case 722:
        case 723:
        case 724:
        case 725:
            // Empty is a valid answer here: the field still goes to MontarComando.
            valor.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace

bool CQHGeradorTEF::MontarArquivoADM() {
    Leiaute leiaute;
    CarregarCamposSolicitaADM(leiaute);
    return MontarArquivo(leiaute, false, [](uint16_t campo, std::string& valor) {
        switch (campo) {
            case 0:
                valor = "ADM";
                return true;
            case 2:
            case 6:
            case 7:
            case 10:
                // An administrative operation has no receipt, customer or network to give at this
                // point, so these fields are passed on empty.
                valor.clear();
                return true;
            default:
                return CampoComum(campo, valor);
        }
    });
}

bool CQHGeradorTEF::MontarArquivoCRT(const CQHDadosCupom& cupom,
                                     const CQHDadosCupomFormaPagamento& pagamento) {
    // Looked up once, before the request is begun, because two fields use it.
    const DadosCliente cliente = CarregarDadosCliente(cupom);
    Leiaute leiaute;
    CarregarCamposSolicitaCRT(leiaute);
    return MontarArquivo(leiaute, false, [&](uint16_t campo, std::string& valor) {
        switch (campo) {
            case 0:
                valor = "CRT";
                return true;
            case 2:
                // The receipt number padded to six digits: 57 gives "000057".
                valor = Numero(cupom.GetNumeroCOO(), GetTamanhoCampos(2));
                return true;
            case 3:
                valor = FormataValorSemPontuacao(pagamento.GetVlrPago());
                return true;
            case 4:
                valor = "0";
                return true;
            case 6:
                valor = cliente.tipoPessoa;
                return true;
            case 7:
                valor = cliente.cpfCnpj;
                return true;
            case 10:
                valor.clear();
                return true;
            default:
                return CampoComum(campo, valor);
        }
    });
}

// Mixes two sources: receipt number and customer come from the current receipt, while amount,
// network, NSU, authorization, date and time come from the record of the transaction being
// cancelled. These must match what the manager answered for that transaction, so the record has to
// be filled before the call.
bool CQHGeradorTEF::MontarArquivoCNC(const CQHDadosCupom& cupom, const CQHDadosCupomTEF& registro) {
    const DadosCliente cliente = CarregarDadosCliente(cupom);
    Leiaute leiaute;
    CarregarCamposSolicitaCNC(leiaute);
    return MontarArquivo(leiaute, false, [&](uint16_t campo, std::string& valor) {
        switch (campo) {
            case 0:
                valor = "CNC";
                return true;
            case 2:
                valor = Numero(cupom.GetNumeroCOO(), GetTamanhoCampos(2));
                return true;
            case 3:
                valor = FormataValorSemPontuacao(registro.GetValorTotal());
                return true;
            case 4:
                valor = "0";
                return true;
            case 6:
                valor = cliente.tipoPessoa;
                return true;
            case 7:
                valor = cliente.cpfCnpj;
                return true;
            case 10:
                valor = registro.GetRedeAdquirente();
                return true;
            case 12:
                valor = registro.GetNSU();
                return true;
            case 13:
                valor = registro.GetCodigoAutorizacao();
                return true;
            case 22:
                valor = Data(registro.GetDataComprovante());
                return true;
            case 23:
                valor = Hora(registro.GetHoraComprovante());
                return true;
            default:
                return CampoComum(campo, valor);
        }
    });
}

// Shared by CNF and NCN, which differ only in the command text. It loads the CNF layout for both,
// so a field meant for one of them would need its own layout and a separate choice here.
bool CQHGeradorTEF::MontarArquivoConfirmacao(const char* comando, const CQHDadosCupom* cupom,
                                             const CQHDadosCupomTEF& registro) {
    Leiaute leiaute;
    CarregarCamposSolicitaCNF(leiaute);
    return MontarArquivo(leiaute, false, [&](uint16_t campo, std::string& valor) {
        switch (campo) {
            case 0:
                valor = comando;
                return true;
            case 2:
                // A null receipt is allowed and leaves the field empty, for transactions not tied
                // to a sale.
                valor = cupom ? Numero(cupom->GetNumeroCOO(), GetTamanhoCampos(2)) : std::string();
                return true;
            case 10:
                valor = registro.GetRedeAdquirente();
                return true;
            case 12:
                valor = registro.GetNSU();
                return true;
            case 27:
                valor = registro.GetCodigoControle();
                return true;
            case 702:
                valor.clear();
                return true;
            default:
                // CampoComum is not consulted here: of its fields this layout has just 702,
                // handled above.
                return false;
        }
    });
}

bool CQHGeradorTEF::MontarArquivoCNF(const CQHDadosCupom* cupom, const CQHDadosCupomTEF& registro) {
    return MontarArquivoConfirmacao("CNF", cupom, registro);
}

bool CQHGeradorTEF::MontarArquivoNCN(const CQHDadosCupom* cupom, const CQHDadosCupomTEF& registro) {
    return MontarArquivoConfirmacao("NCN", cupom, registro);
}

// Sends the first cheque of the payment and no other. The cheque is fetched before MontarArquivo
// starts, so when that fetch throws, no request has been begun.
bool CQHGeradorTEF::MontarArquivoCHQ(const CQHDadosCupom& cupom,
                                     const CQHDadosCupomFormaPagamento& pagamento) {
    // The caller's error of a line without cheque raises the list's exception here.
    const CQHDadosCupomCheque cheque = pagamento.GetDadosCheque(0);
    Leiaute leiaute;
    CarregarCamposSolicitaCHQ(leiaute);
    return MontarArquivo(leiaute, false, [&](uint16_t campo, std::string& valor) {
        switch (campo) {
            case 0:
                valor = "CHQ";
                return true;
            case 2:
                valor = Numero(cupom.GetNumeroCOO(), GetTamanhoCampos(2));
                return true;
            case 3:
                valor = FormataValorSemPontuacao(pagamento.GetVlrPago());
                return true;
            case 4:
                valor = "0";
                return true;
            case 5:
            case 6:
            case 7:
            case 39:
                // Fields 6 and 7 go empty here, unlike in CRT and CNC: this writer does not look
                // up the customer.
                valor.clear();
                return true;
            case 8:
                valor = Data(cheque.GetDataEmissao());
                return true;
            case 33:
                valor = cheque.GetCodigoBanco();
                return true;
            case 34:
                valor = cheque.GetNumeroAgencia();
                return true;
            case 35:
                // Check digits are filled to two positions, so "5" goes out as "5 " and a missing
                // digit as two blanks. Bank, branch, account and cheque numbers are passed as the
                // cheque holds them.
                valor = TextoEsquerda(cheque.GetDigitoAgencia(), GetTamanhoCampos(35));
                return true;
            case 36:
                valor = cheque.GetNumeroConta();
                return true;
            case 37:
                valor = TextoEsquerda(cheque.GetDigitoConta(), GetTamanhoCampos(37));
                return true;
            case 38:
                valor = cheque.GetNumeroCheque();
                return true;
            default:
                return CampoComum(campo, valor);
        }
    });
}
