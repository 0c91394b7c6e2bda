#pragma once
// CQHGeradorArquivoExportacaoBase: the frame of the export files that
// peripherals and outside systems read. One export configuration (borrowed
// for the call) becomes one unsigned text file "<code><ddmmyyyy><hhmmss>.txt"
// in the company's electronic-files folder: the derived generator says what to
// read per record, reads it and builds one line per record with the field
// appenders, which follow the configuration's separator (0: fixed width).

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosExportacao.h"

class CQHGeradorArquivoExportacaoBase : public CQHGeradorArquivo {
public:
    static constexpr uint32_t kMensagemArquivo = 384;
    // The configuration code cannot name a file.
    static constexpr uint32_t kMensagemCodigoInvalido = 813;
    // A field's text never runs past the appenders' work buffer.
    static constexpr int kLarguraMaxima = 259;

    // What the export dialog passes to GerarArquivo (48 bytes); each
    // generator names the fields it reads, the dialog clears the rest.
    struct REG_PARAMETROS_BASE {
        uint32_t Parametro[12];
    };
    static_assert(sizeof(REG_PARAMETROS_BASE) == 48);
    // What a generator reads per record; each generator derives its own.
    struct REG_LEITURA_BASE {
        virtual ~REG_LEITURA_BASE() = default;
    };

    CQHGeradorArquivoExportacaoBase();
    ~CQHGeradorArquivoExportacaoBase() override;
    CQHGeradorArquivoExportacaoBase(const CQHGeradorArquivoExportacaoBase&) = delete;
    CQHGeradorArquivoExportacaoBase& operator=(const CQHGeradorArquivoExportacaoBase&) = delete;

    // Names, reads, builds and writes the file. The configuration is borrowed
    // for the call. False with the cause in the connection's error record
    // (813 the code cannot name a file, 384 the file cannot be made, or the
    // facade's or generator's own); no file is written then.
    bool GerarArquivo(const REG_PARAMETROS_BASE& parametros, const CQHDadosExportacao& exportacao);

    // The file's full path, fixed on the first call that can compose it (a
    // valid configuration code and company); empty before.
    std::string GetNomeArquivo() override;

    // Whether a configuration code may start a file name: [A-Za-z0-9_-]{1,23}.
    static bool CodigoValido(const std::string& codigo);

protected:
    long OnFinaliza() override;

    virtual bool GerarDados(Linhas& linhas) = 0;
    virtual bool CarregaDados(const REG_PARAMETROS_BASE& parametros) = 0;
    virtual std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() = 0;

    // Writes every line and CR LF; 384 when the file cannot be made. The lines
    // are emptied as they are written, so the file is never held twice.
    bool GravarArquivo(Linhas& linhas);

    // Field appenders: fixed width fills and cuts at the field's width (at
    // most kLarguraMaxima); delimited fields are bare, texts trimmed, cut at
    // kLarguraMaxima.
    void AppendValor(std::string& linha, CY valor, const CQHDadosExportacaoCampo& campo) const;
    void AppendInteiro(std::string& linha, int64_t valor,
                       const CQHDadosExportacaoCampo& campo) const;
    void AppendTexto(std::string& linha, const std::string& texto,
                     const CQHDadosExportacaoCampo& campo) const;
    // A zero character is an empty text.
    void AppendChar(std::string& linha, char valor, const CQHDadosExportacaoCampo& campo) const;
    // A yyyymmdd date or hhmmss time in the field's format 0-5; nothing for
    // another format. Width and separator mode do not apply.
    void AppendDataHora(std::string& linha, uint32_t valor,
                        const CQHDadosExportacaoCampo& campo) const;
    // The configuration's separator, when it has one.
    void AppendSeparador(std::string& linha) const;

    // A facade result: false on failure, and on a success that only carried
    // the warning of a connection that does not offer the operation.
    bool Confere(long resultado, EOperacaoAcesso operacao);
    // Leaves the message in the connection's error record; a text replaces
    // the shipped one.
    void Falha(uint32_t mensagem, const std::string& texto = {});
    // The shipped text of the message (padrao when missing) with its "%s"
    // replaced by the value, as text, never as a format.
    static std::string TextoMensagem(uint32_t mensagem, const std::string& valor,
                                     const char* padrao);

    const CQHDadosExportacao* m_exportacao = nullptr;
    std::unique_ptr<REG_LEITURA_BASE> m_leitura;

private:
    bool LarguraFixa() const;
    // The field as the appenders see it: width capped at kLarguraMaxima.
    static CQHDadosExportacaoCampo Limitado(const CQHDadosExportacaoCampo& campo);

    std::string m_nomeArquivo;
};
