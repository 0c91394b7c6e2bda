#pragma once
// The typing model of the masked edit: a text that follows a fixed mask of
// placeholders and literals, typed position by position, with the mask's
// paste, cut and focus-leave rules and an optional CPF or CNPJ check.

#include <cstdint>
#include <memory>
#include <string>

#include "vbtelas/kit/CriticaMascara.h"
#include "vbtelas/kit/ModeloTecladoEdit.h"

inline constexpr uint32_t MASCARA_MOSTRAR = 1;
inline constexpr uint32_t MASCARA_MENSAGEM = 2;
inline constexpr uint32_t MASCARA_COMPLETAR = 4;

class ModeloEditMascara : public ModeloTecladoEdit {
public:
    ModeloEditMascara() = default;

    // Validator kind 1 CNPJ, 2 CPF, other none; show-mask flag 1 or 0.
    void SetMascara(int tipoCritica, const std::string& mascara, int mostrar);
    virtual void SetMascara(const std::string& mascara);
    void SetMascaraEx(const std::string& mascaraInterna);
    const std::string& GetMascara() const { return m_mascara; }
    virtual void ApagaConteudo();
    // The masked SetText: shown unchanged, an empty text clears.
    virtual void SetText(const std::string& texto);
    virtual void SetTextEx(const std::string& texto);
    virtual std::string GetTextEx() const;
    void SetTextTestando(const std::string& texto);
    std::string GetTextoNaMascara() const;
    bool SegueMascara() const { return m_segueMascara; }

    static std::string ConverteMascara(const std::string& mascaraDigitacao);
    static bool TentaMesclarTexto(const std::string& mascara, const std::string& texto,
                                  std::string& saida);
    static bool TentaMesclarTextoEx(const std::string& mascara, const std::string& texto,
                                    std::string& saida);
    static int CaractereValido(const std::string& mascara, int posicao, uint32_t c);
    int CaractereValido(int posicao, uint32_t c) const {
        return CaractereValido(m_mascara, posicao, c);
    }
    static bool EhMarcador(char m);
    static char Preenchimento(char m);

    void SetOptions(uint32_t mascara, uint32_t valores) {
        m_opcoes = (m_opcoes & ~mascara) | valores;
    }
    uint32_t GetOptions() const { return m_opcoes; }
    void SetMostrarMascara(bool mostrar);
    void SetMostrarMensagem(bool mostrar);
    int VerificaDigito(const std::string& texto) const;
    int MascaraOk() const { return VerificaDigito(m_texto); }
    int GetTipoCritica() const { return m_tipoCritica; }

    bool ProcessKeys(uint32_t mensagem, uint32_t codigo) override;
    void OnColar(std::string texto) override;
    bool Recortar(std::string& paraClipboard) override;
    // tab: the Tab key is held down.
    ResultadoFoco PerdeFoco(DestinoFoco destino, bool tab) override;

protected:
    bool MostraMascara() const { return (m_opcoes & MASCARA_MOSTRAR) != 0; }
    bool ProcessaCaractere(uint32_t c);
    bool ProcessaTecla(uint32_t tecla);
    // Shows a text, keeping the caret where asked.
    void Mostra(const std::string& texto, int caret);

    std::string m_mascara;
    uint32_t m_opcoes = 7;
    std::unique_ptr<CCriticaMascara> m_critica;
    int m_tipoCritica = 0;
    bool m_segueMascara = true;
};
