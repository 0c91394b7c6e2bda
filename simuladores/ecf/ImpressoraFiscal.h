#pragma once
// The rules of a Brazilian fiscal printer over its kept state, one command
// at a time: the day (opening, movement date, Z, pending and blocked days),
// readings, supply and withdrawal, management reports, linked vouchers,
// programming, daylight saving and the drawer. The coupon itself is
// CupomFiscalECF's. A command returns 0 or an error number (ErrosECF.h) and
// leaves its state untouched when it fails; what it prints goes to SaidaECF.

#include <cstdint>
#include <string>
#include <vector>

#include "simuladores/ecf/BobinaECF.h"
#include "simuladores/ecf/EstadoECF.h"

// What one command printed: tape text and finished detail-tape documents.
struct SaidaECF {
    std::string bobina;
    std::vector<DocumentoMFD> mfd;
    bool confirmar = false;  // keep the state even though the command failed
};

class ImpressoraFiscal {
public:
    // relogio: the printer's clock in seconds since 1970 (local, naive).
    ImpressoraFiscal(EstadoECF& estado, SaidaECF& saida, const IdentidadeECF& identidade,
                     int64_t relogio);

    EstadoECF& Estado() { return e_; }
    const IdentidadeECF& Identidade() const { return id_; }
    uint32_t Data() const { return data_; }
    uint32_t Hora() const { return hora_; }
    int64_t Relogio() const { return relogio_; }

    // The day.
    bool ReducaoZPendente() const;
    bool DiaBloqueado() const;
    // The checks before a document: open coupon (erroCupom), open document,
    // paper, pending Z, blocked day, and (when asked) the day opening.
    uint32_t VerificaEmissao(bool exigeDiaAberto, uint32_t erroCupom) const;
    // The first document after a Z starts the movement day.
    void IniciaMovimento();
    // Prints: to the tape and, when given, to the document being built.
    void Imprime(const std::string& texto, std::string* documento = nullptr);
    void Registra(DocumentoMFD documento);
    std::string Cabecalho(const std::string& contadores) const;
    std::string Rodape() const;

    uint32_t AberturaDoDia(CY valor, const std::string& forma);
    uint32_t FechamentoDoDia();
    uint32_t LeituraX();
    uint32_t Suprimento(CY valor, const std::string& forma, const std::string& texto);
    uint32_t Sangria(CY valor, const std::string& texto);
    uint32_t LeituraMemoriaFiscal(uint32_t inicio, uint32_t fim, bool porCRZ, bool simplificada);

    uint32_t AbrirRelatorio(uint16_t indice);
    uint32_t UsaRelatorio(const std::string& texto, uint16_t indice, bool abrirSeFechado);
    // Closes an open report or linked voucher; nothing open is no error.
    uint32_t FecharDocumento(const std::string& texto = {});
    uint32_t AbrirVinculado(const REG_VBDRIVER_COMPROVANTE_NAO_FISCAL& r, const std::string& texto);
    uint32_t UsaVinculado(const std::string& texto);
    uint32_t FecharVinculado(const std::string& texto);
    uint32_t ImprimeCheque(const REG_VBDRIVER_DADOS_CHEQUE& r);

    uint32_t ProgramaHorarioVerao(bool ligar);
    uint32_t ProgramaAliquotas(const std::vector<AliquotaECF>& novas);
    uint32_t ProgramaFormaPagamento(const std::string& nome, bool vinculado);
    uint32_t AcionaGaveta();
    // The drawer closes by itself a few seconds after it was opened.
    bool GavetaAberta() const;
    void Status(REG_VBDRIVER_STATUS_IMPRESSORA& s) const;

    static constexpr int64_t kSegundosGaveta = 5;

private:
    uint32_t ComprovanteNaoFiscal(int totalizador, CY valor, const std::string& forma,
                                  const std::string& texto);

    EstadoECF& e_;
    SaidaECF& saida_;
    IdentidadeECF id_;
    int64_t relogio_;
    uint32_t data_ = 0, hora_ = 0;
};
