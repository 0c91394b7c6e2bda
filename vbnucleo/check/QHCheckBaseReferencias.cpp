// Reference checks of CQHCheckBase: a field that holds the position of a
// record of another file must lead to a record that can be read.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCOO.h"
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/check/QHCheckBase.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace mensagenscheck;

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;

// COO number of a COO-log disk record.
uint32_t NumeroCOO(const std::vector<uint8_t>& registro) {
    uint32_t numero = 0;
    // Copied byte by byte because the field may not be aligned inside the buffer. The buffer must
    // reach past the end of this field; both callers give it kTamanhoRegistroLogCOO bytes.
    std::memcpy(&numero, registro.data() + offsetof(REG_QH_LOG_COO, NumeroCOO), sizeof numero);
    return numero;
}

}  // namespace

// The record file of a file kind of the buffer, opened read-only.
#define QH_ARQUIVO_CHECK(Tipo, Membro)                                                           \
    [this](long* status) -> CQHArqEx* {                                                          \
        CQHArqBuffer##Tipo* buffer = nullptr;                                                    \
        *status = CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBuffer##Tipo(&buffer, true); \
        return *status < 0 ? nullptr : &buffer->Membro;                                          \
    }

// Common path of the checks by position. obtem is called only for a pointer that is not zero, so
// an unused field does not ask for its buffer. The severity of a zero or broken reference comes
// from TipoMensagemReferencia, while a buffer that cannot be had is an error.
void CQHCheckBase::VerificaReferencia(uint64_t ponteiro, const char* campo, bool reportaZero,
                                      const ObtemArquivo& obtem) {
    if (ponteiro == 0) {
        if (reportaZero) AdicionaRegistro(TipoMensagemReferencia, kReferenciaZerada, campo);
        return;
    }
    long status = 0;
    CQHArqEx* arquivo = obtem(&status);
    // Null comes back when there is no CheckBuffer or when the buffer gave a negative status; the
    // status value itself is not reported.
    if (arquivo == nullptr) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    // A reference is good when its record can be read; the content is not compared with anything.
    if (arquivo->LeRegistro(static_cast<int64_t>(ponteiro),
                            Rascunho(arquivo->GetTamanhoRegistro())) != 0)
        AdicionaRegistro(TipoMensagemReferencia, kReferenciaInvalida, campo, ponteiro);
}

bool CQHCheckBase::ConexaoLocal() {
    // Starts without a mutex, so an object that runs alone takes no lock. When there is one, it is
    // held until the answer has been fetched, since the return expression is evaluated before the
    // lock is destroyed.
    std::unique_lock<std::mutex> trava;
    if (TravaConexao != nullptr) trava = std::unique_lock<std::mutex>(*TravaConexao);
    return GetConexoes()->EhConexaoLocal();
}

void CQHCheckBase::VerificaFilial(uint32_t ponteiro, bool obrigatorio) {
    // The mandatory flag only decides whether a zero pointer gets a line; a pointer that is set is
    // checked either way.
    VerificaReferencia(ponteiro, "Filial", obrigatorio, QH_ARQUIVO_CHECK(Filial, ArqFilial));
}

void CQHCheckBase::VerificaTabelaPreco(uint32_t ponteiro) {
    // With false here, zero simply means that the record names no price table.
    VerificaReferencia(ponteiro, "Tabela de Preço", false,
                       QH_ARQUIVO_CHECK(TabPreco, ArqTabelaPreco));
}

void CQHCheckBase::VerificaCondicaoPagto(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "Condição de Pagamento", obrigatorio,
                       QH_ARQUIVO_CHECK(CondicaoPagto, ArqCondicaoPagto));
}

void CQHCheckBase::VerificaFormaPagto(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "Forma de Pagamento", obrigatorio,
                       QH_ARQUIVO_CHECK(FormaPagto, ArqFormaPagto));
}

void CQHCheckBase::VerificaMarcaModelo(uint32_t ponteiro) {
    // The record is read only through a server connection.
    if (ponteiro != 0 && ConexaoLocal()) return;
    // A zero pointer gets past the test above and is reported here on a local connection too.
    // Testing the pointer first also saves taking the lock for it.
    VerificaReferencia(ponteiro, "Marca/Modelo", true,
                       QH_ARQUIVO_CHECK(MarcaModelo, ArqMarcaModelo));
}

void CQHCheckBase::VerificaProdutoServicoChave(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "Produto Serviço Chave", obrigatorio,
                       QH_ARQUIVO_CHECK(ProdutoServico, ArqProdutoServicoChave));
}

void CQHCheckBase::VerificaECF(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "ECF", obrigatorio, QH_ARQUIVO_CHECK(ECF, ArqEmissoraECF));
}

void CQHCheckBase::VerificaEquipamento(uint32_t ponteiro) {
    VerificaReferencia(ponteiro, "Equipamento", false,
                       QH_ARQUIVO_CHECK(Equipamento, ArqEquipamento));
}

void CQHCheckBase::VerificaUnidadeMedida(uint32_t ponteiro) {
    // There is no mandatory flag to pass: a zero unit is reported every time.
    VerificaReferencia(ponteiro, "Unidade Medida", true,
                       QH_ARQUIVO_CHECK(UnidadeMedida, ArqUnidadeMedida));
}

void CQHCheckBase::VerificaUsuario(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "Usuário", obrigatorio, QH_ARQUIVO_CHECK(Usuario, ArqUsuario));
}

void CQHCheckBase::VerificaVendedor(uint32_t ponteiro) {
    VerificaReferencia(ponteiro, "Vendedor", false, QH_ARQUIVO_CHECK(Vendedor, ArqVendedor));
}

void CQHCheckBase::VerificaMensagem(uint64_t ponteiro) {
    // The pointer keeps its 64 bits up to the read; the other reference checks widen a 32-bit one.
    VerificaReferencia(ponteiro, "Mensagem", false, QH_ARQUIVO_CHECK(Mensagem, ArqMensagem));
}

void CQHCheckBase::VerificaCategoria(uint32_t ponteiro, bool obrigatorio) {
    // As with Marca/Modelo, a pointer that is set is not checked on a local connection, while zero
    // still follows the mandatory flag.
    if (ponteiro != 0 && ConexaoLocal()) return;
    VerificaReferencia(ponteiro, "Categoria", obrigatorio,
                       QH_ARQUIVO_CHECK(Categoria, ArqCategoria));
}

void CQHCheckBase::VerificaCliente(uint32_t ponteiro, bool obrigatorio) {
    VerificaReferencia(ponteiro, "Cliente", obrigatorio, QH_ARQUIVO_CHECK(Cliente, ArqCliente));
}

#undef QH_ARQUIVO_CHECK

void CQHCheckBase::VerificaCupomFiscal(uint32_t periodo, uint32_t posicao) {
    // Both parts are needed to find a coupon; with either one missing there is nothing to look up
    // and no line is written.
    if (periodo == 0 || posicao == 0) return;
    // Value-initialised, so fields not set below go into the call as zero.
    _REG_QH_POSICAO_CUPOMPS chave{};
    chave.DataPosicao = periodo;
    chave.Posicao = posicao;
    T_Lista<CQHDadosCupom> cupons;
    long status = 0;
    {
        // The inner braces end the lock right after the call, before any message is built, so
        // other groups wait only for the connection itself.
        std::unique_lock<std::mutex> trava;
        if (TravaConexao != nullptr) trava = std::unique_lock<std::mutex>(*TravaConexao);
        status = GetConexoes()->LePonteirosCupomFiscal(1, &chave, &cupons, 0xFFFFFFFF);
    }
    // A failed call and an empty answer give the same line, which names the position but not the
    // period.
    if (status < 0 || cupons.GetQuantidade() == 0)
        AdicionaRegistro(TipoMensagemReferencia, kReferenciaInvalida, "Cupom Fiscal", posicao);
}

void CQHCheckBase::VerificaLogCOO(uint32_t posicao, uint32_t data) {
    // Zero is reported each time, since this check has no optional form.
    if (posicao == 0) {
        AdicionaRegistro(kErro, kReferenciaZerada, "Log COO");
        return;
    }
    // Without a valid date there is no day file to open. Nothing is reported here, so a bad date
    // needs its own check by VerificaData.
    if (data == 0 || !CQHDataEx(data).VerificaDataValida()) return;
    CQHArqBufferCOO* buffer = nullptr;
    if (CheckBuffer == nullptr || CheckBuffer->GetBufferCOO(&buffer) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    if (buffer->AbrirPeriodo(static_cast<int32_t>(data), 'L', true) != 0) {
        AdicionaMensagem(kFalhaAbrir, kErro);
        return;
    }
    std::vector<uint8_t> registro(kTamanhoRegistroLogCOO, 0);
    // Two things are asked of the record: that it can be read and that its COO number is not 0. A
    // record holding 0 counts as a broken reference, not as a read failure.
    if (buffer->ArqControleCOO.LeRegistro(posicao, registro.data()) != 0) {
        AdicionaMensagem(FormataMensagem(kFalhaLer, posicao), kErro);
    } else if (NumeroCOO(registro) == 0) {
        AdicionaRegistro(kErro, kReferenciaInvalida, "Log COO", posicao);
    }
}

// Looks the number up by value among the day's records, where VerificaLogCOO goes straight to a
// position. The first reference to a day builds a sorted index and later ones search it.
void CQHCheckBase::VerificaLogCOOData(uint32_t data, uint32_t numeroCOO, bool obrigatorio) {
    if (numeroCOO == 0) {
        if (obrigatorio) AdicionaRegistro(kErro, kReferenciaZerada, "Log COO");
        return;
    }
    if (data == 0 || !CQHDataEx(data).VerificaDataValida()) return;
    // Only one day is kept, so references that switch between two days read the file again at each
    // switch. Records grouped by date make the best use of it.
    if (!m_indiceCOO || m_indiceCOO->data != data) {
        // The day's COO numbers are read once for every reference to that day.
        auto indice = std::make_unique<IndiceCOO>();
        indice->data = data;
        CQHArqBufferCOO* buffer = nullptr;
        if (CheckBuffer == nullptr || CheckBuffer->GetBufferCOO(&buffer) < 0) {
            // The failure is kept in the index, so that each later reference to this day repeats
            // the line without trying to open the file again.
            indice->falha = kFalhaInicializacao;
        } else if (buffer->AbrirPeriodo(static_cast<int32_t>(data), 'L', true) != 0) {
            indice->falha = kFalhaAbrir;
        } else {
            const int64_t quantidade = buffer->ArqControleCOO.GetQuantidadeRegistros();
            std::vector<uint8_t> registro(kTamanhoRegistroLogCOO);
            for (int64_t posicao = 0; posicao <= quantidade; ++posicao) {
                // Cleared before each read so that no bytes of the previous record remain.
                std::fill(registro.begin(), registro.end(), 0);
                if (buffer->ArqControleCOO.LeRegistro(posicao, registro.data()) != 0) {
                    // Reading stops at the first bad record, but the numbers gathered before it
                    // stay usable.
                    indice->posicaoIlegivel = posicao;
                    break;
                }
                // Zeros go in as well; they can do no harm, because a numeroCOO of 0 has already
                // returned above.
                indice->numeros.push_back(NumeroCOO(registro));
            }
            // Sorted once, so that each of a day's many references is a
            // binary search and not a scan of the whole day.
            std::sort(indice->numeros.begin(), indice->numeros.end());
        }
        // Stored even after a failure, and only once complete, so the index in use is never half
        // built.
        m_indiceCOO = std::move(indice);
    }
    const IndiceCOO& indice = *m_indiceCOO;
    if (indice.falha != nullptr) {
        AdicionaMensagem(indice.falha, kErro);
        return;
    }
    // A number that was found is good even if the rest of the day could not be read.
    if (std::binary_search(indice.numeros.begin(), indice.numeros.end(), numeroCOO)) return;
    // The number may lie in the part that was not read, so the read failure is reported and not a
    // broken reference. With 101 and 102 read and position 3 unreadable, 102 passes and 250 gives
    // the failure line for position 3.
    if (indice.posicaoIlegivel >= 0) {
        AdicionaMensagem(FormataMensagem(kFalhaLer, indice.posicaoIlegivel), kErro);
        return;
    }
    // Reached only when no read failed, so the number really is absent from the records gone
    // through.
    AdicionaRegistro(kErro, kReferenciaInvalida, "Log COO", numeroCOO);
}
