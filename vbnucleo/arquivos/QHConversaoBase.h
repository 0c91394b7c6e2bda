#pragma once
// Base of the conversion steps: one step rewrites the files of one group from
// layout version N to N+1 into the transfer folder, then commits them with the
// new group version (CQHConfirmaTransferencia), so a step cut short is either
// repeated from the old files or finished from the staged ones. The steps of
// a group form a class chain; each Converte runs the inherited step first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHConversaoBase : public CZVInicializador {
public:
    // Builds one new record from one old one; numero is the period read from
    // the file name (0 for a fixed name). 0 or a negative status.
    using Conversor = std::function<long(const uint8_t* antigo, uint8_t* novo, uint32_t numero)>;

    // Naming kinds of ConverteArquivo.
    static constexpr int kNomeFixo = 0;
    static constexpr int kNomeDia = 1;  // ...YYYYMMDD.DAT
    static constexpr int kNomeMes = 2;  // ...YYYYMM.DAT

    CQHConversaoBase();
    ~CQHConversaoBase() override;
    CQHConversaoBase(const CQHConversaoBase&) = delete;
    CQHConversaoBase& operator=(const CQHConversaoBase&) = delete;

    // 0 when the group is done or nothing had to be done; negative status.
    // versao is the record as stored before the run began.
    virtual long Converte(const REG_QH_VERSAO& versao) = 0;
    virtual uint16_t GetIndiceVersao() const = 0;

    // Commits every staged "QH*" file of the transfer folder together with
    // the data files queued by ApagaAposCopia and the group version, then
    // copies, deletes and writes the version. 0, 0x80043F10, or the version
    // write's status.
    long CopiaArquivosConvertidos(uint16_t versao);
    // Writes the group version alone (a step with nothing to rewrite).
    long GravaVersao(uint16_t versao);

    // Why the last failure happened, when a step says more than its status.
    const std::string& GetMensagemErro() const { return m_mensagemErro; }

    // The group version of the stored record.
    static uint16_t VersaoGrupo(const REG_QH_VERSAO& versao, uint16_t indice);

    // The record digest in the last 32 bytes.
    static bool CarimbaMD5(uint8_t* registro, uint32_t tamanho);
    // Bounded text copy: stops at the first zero byte, the rest stays zero.
    static void CopiaTexto(uint8_t* destino, const uint8_t* origem, size_t largura);

    // Works on the local replicated base instead of the company's data folder.
    bool Replicado = false;

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

    // Rewrites the file caminho (fixed name) or every period file of the
    // prefix caminho into the transfer folder: record i stays record i, the
    // header record is not carried, a partial last record is dropped.
    long ConverteArquivo(const std::string& caminho, int tipoNome, uint32_t tamanhoAntigo,
                         uint32_t tamanhoNovo, const Conversor& conversor);
    // The period files of a prefix whose trailing number (12 characters for
    // kNomeDia, else 10) is not 0, with that number, in name order.
    struct ArquivoPeriodo {
        std::string caminho;
        uint32_t numero;
    };
    static std::vector<ArquivoPeriodo> ListaPeriodos(const std::string& prefixo, int tipoNome);
    // Every file of the folder of padrao whose name starts with padrao's
    // name and ends in ".DAT" (the number is not checked).
    static std::vector<std::string> ListaPrefixo(const std::string& prefixo);

    // A data file to delete once the step's files are copied back.
    void ApagaAposCopia(const std::string& caminho);
    // Deletes the staged "QH*" files; false when one stays, or while a
    // commit record is pending there (it is finished first, by the run).
    bool EsvaziaTransferencia();

    // Also written to the trace log.
    void SetMensagemErro(const std::string& mensagem);

    const CQHArquivos& Arquivos() const { return *m_arquivos; }
    std::string PastaDados() const;
    std::string PastaTransferencia() const;
    // The file of the same name in the transfer folder.
    std::string NaTransferencia(const std::string& caminho) const;

private:
    std::unique_ptr<CQHArquivos> m_arquivos;
    std::vector<std::string> m_remocoes;
    std::string m_mensagemErro;
};
