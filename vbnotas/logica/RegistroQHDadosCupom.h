#pragma once
// CRegistroQHDadosCupom: the invoice program's registry of coupons. The
// framework registry keeps the list of coupon keys and a cache of coupons
// read with the header only; this class supplies the reads through the
// document's data connection and the re-read of one coupon whole. A coupon
// key is a composite key of kind 0 and module 514: its movement date and its
// record position in the daily coupon file (0: never stored).

#include <cstdint>

#include "framework/QHZVRegistroClasse.h"
#include "vbnucleo/registros/QHDadosCupom.h"

class CQHAcesso;

// The program's module record: a coupon, nothing added.
class CMyQHDadosCupom : public CQHDadosCupom {
public:
    ~CMyQHDadosCupom() override = default;
};

class CRegistroQHDadosCupom : public CQHZVRegistroClasse<uint64_t, CMyQHDadosCupom> {
public:
    static constexpr uint32_t kDetalheCabecalho = 1;
    static constexpr uint32_t kDetalheCompleto = 0xFFFFFFFFu;

    // The connection every read goes through (borrowed; the document's).
    void SetConexao(CQHAcesso* conexao) { m_conexao = conexao; }
    CQHAcesso* GetConexao() const { return m_conexao; }

    // Headers only; a failed read is the fatal report 382892. Only the
    // coupons the data layer returned are copied; the rest keep what they held.
    long LeRegistros(int quantidade, const uint64_t* chaves, CMyQHDadosCupom* registros) override;
    uint64_t GetChave(const CMyQHDadosCupom& registro) const override {
        return GetChaveCupom(registro);
    }

    // Reads the coupon of a list position whole into `lido` and replaces its
    // cached copy when it is cached. False (nothing read, nothing changed)
    // for a position outside the list or when the data layer returned no
    // coupon of that key; a failed read is the fatal report 382884.
    bool RecarregaRegistro(int posicao, CMyQHDadosCupom* lido = nullptr);
    // The coupon of a key read whole, the cache untouched; false when the
    // data layer returned no coupon of that key. Fatal 382884 on failure.
    bool LeCupomCompleto(uint64_t chave, CMyQHDadosCupom* lido);

    static uint64_t GetChaveCupom(const CQHDadosCupom& cupom);
    static void SetChaveCupom(CQHDadosCupom& cupom, uint64_t chave);

private:
    CQHAcesso* m_conexao = nullptr;
};
