#pragma once
// CQHCheckBase: base of the seven group checks of the data-file check. Holds
// the message list, the position and period under check, the kind of the
// reference messages, its own file-name catalogue and the shared file
// buffers; offers the message routines, the file and field checks, the
// per-file and per-period loops, and the reference checks.
//
// Every file is opened read-only, others may read and write, and never
// created: a check leaves the base as it found it.
//
// Sources by area: QHCheckBase.cpp (messages, files, loops),
// QHCheckBaseCampos.cpp (field checks), QHCheckBaseReferencias.cpp.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHArqDyn.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHArqBuffer;
class CQHCheckBuffer;

class CQHCheckBase : public CQHBaseParaRotinas {
public:
    // One value of a message: a number (kept as its 64 bits) or a text.
    struct ValorMensagem {
        bool texto;
        uint64_t numero;
        std::string_view conteudo;
    };
    // The routine a loop applies to each data record (the whole disk record).
    using RotinaRegistro = std::function<void(const uint8_t* registro)>;

    CQHCheckBase();
    ~CQHCheckBase() override;
    CQHCheckBase(const CQHCheckBase&) = delete;
    CQHCheckBase& operator=(const CQHCheckBase&) = delete;

    // Runs the group for the filter; 0 at once when its byte is 0. Problems
    // in the files are message lines; a negative status means the check
    // itself could not run.
    virtual long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) = 0;

    // Builds a text from a Windows-style format: %I64d (64-bit signed),
    // %lu and %u (low 32 bits), %hu (low 16 bits), %d, %s, %%. A missing
    // value prints as 0 or an empty text.
    static std::string FormataMensagemV(const char* formato,
                                        std::span<const ValorMensagem> valores);
    template <class... A>
    static std::string FormataMensagem(const char* formato, const A&... valores) {
        const std::array<ValorMensagem, sizeof...(A)> lista{Valor(valores)...};
        return FormataMensagemV(formato, lista);
    }

    // Not owned; set by the controller.
    T_Lista<CQHDadosTipoMensagem>* ListaMensagens = nullptr;
    CQHCheckBuffer* CheckBuffer = nullptr;
    // Held around every call through the data connection, which the groups
    // of a parallel run share; null when the object runs alone.
    std::mutex* TravaConexao = nullptr;
    int64_t PosicaoRegistro = 0;
    uint32_t PeriodoAtual = 0;
    uint8_t TipoMensagemReferencia = CQHDadosTipoMensagem::kAviso;

    // Message routines.
    void AdicionaMensagem(const std::string& texto, uint8_t tipo);
    // A record message: the position under check comes first.
    template <class... A>
    void AdicionaRegistro(uint8_t tipo, const char* formato, const A&... valores) {
        AdicionaMensagem(FormataMensagem(formato, PosicaoRegistro, valores...), tipo);
    }

    // File checks.
    bool AbreArquivoCheck(CQHArqEx* arquivo, const std::string& caminho, uint32_t tamanho);
    void VerificaTamanhoArquivo(CQHArqEx* arquivo);
    void VerificaRegistroZero(CQHArqEx* arquivo);
    void VerificaRegistroUnico(CQHArqEx* arquivo);

    // Field checks (QHCheckBaseCampos.cpp).
    void VerificaData(uint32_t data, const char* campo, bool obrigatorio);
    void VerificaHora(uint32_t hora, const char* campo, bool obrigatorio);
    void VerificaSomenteNumeros(std::string_view texto, const char* campo);
    void VerificaSituacaoTributaria(uint8_t valor);
    void VerificaTipoPagamento(uint8_t valor);
    void VerificaTipoTEF(uint8_t valor);
    void VerificaChave(uint64_t chave, bool obrigatorio);
    int64_t VerificaFaixa(const char* campo, int64_t minimo, int64_t maximo, int64_t valor);
    void VerificaFaixa32(const char* campo, uint32_t minimo, uint32_t maximo, uint32_t valor);
    void VerificaFaixa16(const char* campo, uint16_t minimo, uint16_t maximo, uint16_t valor);
    void VerificaFaixa8(const char* campo, uint8_t minimo, uint8_t maximo, uint8_t valor);
    // The 0/1 indicator rule.
    void VerificaIndicador(const char* campo, uint8_t valor);
    // An allowed-set rule with the shared text.
    void VerificaConjunto(const char* campo, uint8_t valor, std::span<const uint8_t> permitidos);
    // The same with the kind of the line given (some sets only warn).
    void VerificaConjunto(const char* campo, uint8_t valor, std::span<const uint8_t> permitidos,
                          uint8_t tipo);
    // The value-or-percentage byte: 0, 1 or 2.
    void VerificaTipoValorPercentual(uint8_t valor);
    // The product-or-service byte: 'P' or 'S'.
    void VerificaTipoProdutoServico(uint8_t valor);
    void VerificaFiller(const void* bytes, size_t tamanho);
    void VerificaTexto(const char* texto, size_t tamanho, const char* campo, bool obrigatorio);
    void VerificaFimTexto(const char* texto, size_t tamanho, const char* campo);
    // The record MD5 rule over the whole disk record.
    void VerificaMD5(const void* registro, uint32_t tamanho);
    // Children first..first+count-1 of the child file. Reading stops at the
    // first child past the end of the child file (one line for it): a
    // damaged count must not turn into billions of reads and lines.
    void VerificaFilhos(uint32_t quantidade, uint32_t primeiro, CQHArqEx* filhos,
                        const char* campo);
    // The same for children in the files of the period under check, which
    // the buffer opens read-only first.
    void VerificaFilhosPeriodo(CQHArqBuffer* buffer, uint32_t quantidade, uint32_t primeiro,
                               CQHArqEx* filhos, const char* campo, bool dia);
    void VerificaRegistroTexto(CQHArqDyn* textos, int64_t posicao);

    // Reference checks (QHCheckBaseReferencias.cpp).
    void VerificaFilial(uint32_t ponteiro, bool obrigatorio);
    void VerificaTabelaPreco(uint32_t ponteiro);
    void VerificaCondicaoPagto(uint32_t ponteiro, bool obrigatorio);
    void VerificaFormaPagto(uint32_t ponteiro, bool obrigatorio);
    void VerificaMarcaModelo(uint32_t ponteiro);
    void VerificaProdutoServicoChave(uint32_t ponteiro, bool obrigatorio);
    void VerificaECF(uint32_t ponteiro, bool obrigatorio);
    void VerificaEquipamento(uint32_t ponteiro);
    void VerificaUnidadeMedida(uint32_t ponteiro);
    void VerificaUsuario(uint32_t ponteiro, bool obrigatorio);
    void VerificaVendedor(uint32_t ponteiro);
    void VerificaMensagem(uint64_t ponteiro);
    void VerificaCategoria(uint32_t ponteiro, bool obrigatorio);
    void VerificaCliente(uint32_t ponteiro, bool obrigatorio);
    void VerificaCupomFiscal(uint32_t periodo, uint32_t posicao);
    void VerificaLogCOO(uint32_t posicao, uint32_t data);
    void VerificaLogCOOData(uint32_t data, uint32_t numeroCOO, bool obrigatorio);

    // Loops.
    // The data records of one file: its own read-only object opened on the
    // path, or the given open one (path unused). 0; a file that does not
    // open is one line.
    long VerificaArquivo(const std::string& caminho, CQHArqEx* arquivo, uint32_t tamanho,
                         const RotinaRegistro& rotina);
    // A file whose data is record 0 itself.
    long VerificaArquivoUnico(const std::string& caminho, uint32_t tamanho,
                              const RotinaRegistro& rotina);
    // The period files prefix + yyyymmdd (dia) or yyyymm + ".DAT", taken in
    // byte order of their names, each with its day or month line.
    long VerificaArquivosPeriodo(const std::string& prefixo, bool dia, uint32_t tamanho,
                                 const RotinaRegistro& rotina);
    // One of those files, with its period line; false (after its line) when
    // it does not open, which ends its family's walk.
    bool VerificaArquivoPeriodo(const std::string& caminho, uint32_t periodo, bool dia,
                                uint32_t tamanho, const RotinaRegistro& rotina, long* resultado);
    // The names of the period files of a prefix, in byte order.
    static std::vector<std::string> ArquivosPeriodo(const std::string& prefixo, bool dia);
    // The group frame: section lines around the routine, when the byte asks.
    long ExecutaGrupo(uint8_t pedido, const char* secao, const std::function<long()>& arquivos);
    // The file frame: file lines around the routine.
    long ExecutaArquivo(const char* rotulo, const std::function<long()>& rotina);

    CQHArquivos& Arquivos() { return *m_arquivos; }

    // A disk record copied out of the bytes a loop read (they need not be aligned).
    template <class R>
    static R CopiaRegistro(const uint8_t* bytes) {
        R r;
        std::memcpy(&r, bytes, sizeof r);
        return r;
    }

protected:
    long OnInicializa() override;

private:
    template <class T>
    static ValorMensagem Valor(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return {true, 0, std::string_view(v)};
        } else if constexpr (std::is_signed_v<T>) {
            return {false, static_cast<uint64_t>(static_cast<int64_t>(v)), {}};
        } else {
            return {false, static_cast<uint64_t>(v), {}};
        }
    }

    // A file kind of the buffer, opened for a reference check: its record
    // file, or null after the buffer-failure line.
    using ObtemArquivo = std::function<CQHArqEx*(long* status)>;
    void VerificaReferencia(uint64_t ponteiro, const char* campo, bool reportaZero,
                            const ObtemArquivo& obtem);
    bool ConexaoLocal();
    // Runs the routine on the records primeiro..ultimo; an unreadable one
    // is one line and the next follows.
    void PercorreRegistros(CQHArqEx* arquivo, int64_t primeiro, int64_t ultimo,
                           const RotinaRegistro& rotina);

    // The COO numbers of the last day looked up by VerificaLogCOOData, up to
    // the first record that could not be read, sorted.
    struct IndiceCOO {
        uint32_t data = 0;
        const char* falha = nullptr;
        std::vector<uint32_t> numeros;
        int64_t posicaoIlegivel = -1;
    };

    // A record's room for reads whose bytes are not looked at, kept from
    // one reference to the next.
    uint8_t* Rascunho(uint32_t tamanho) {
        if (m_rascunho.size() < tamanho) m_rascunho.resize(tamanho);
        return m_rascunho.data();
    }

    std::vector<uint8_t> m_rascunho;
    // The block a file walk reads into.
    struct Bloco {
        std::unique_ptr<uint8_t[]> dados;
        size_t tamanho = 0;
        Bloco() = default;
        Bloco(Bloco&& outro) noexcept
            : dados(std::move(outro.dados)), tamanho(std::exchange(outro.tamanho, 0)) {}
        Bloco& operator=(Bloco&& outro) noexcept {
            dados = std::move(outro.dados);
            tamanho = std::exchange(outro.tamanho, 0);
            return *this;
        }
    };
    Bloco m_bloco;
    std::unique_ptr<CQHArquivos> m_arquivos;
    std::unique_ptr<IndiceCOO> m_indiceCOO;
};
